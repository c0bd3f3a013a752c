// The instant bloom: both creatures flower at their own random moment, and
// the window waits half a second past the later one.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/PlayerLoop.h"
#include "game/creatures/NormalChara.h"
#include "game/data/master/FlowerKindOds.h"
#include "TutorialWorld.h"

namespace LocalApplication::tutorialtest {
namespace {

// Two bare creatures and a chosen pattern make the garden resume at the weeding step. The lesson
// is left unfinished, so opening the garden starts that step by itself.
class WeedTutorialTest : public TutorialWorld {
protected:
    void SetUp() override {
        TutorialWorld::SetUp();
        Save().ChangeMixPattern(0, true);
        for (int plot : {0, 1}) {
            auto key = Save().EntryChara(plot == 0 ? -1 : 0, 0, false);
            ASSERT_NE(key, nullptr);
            Save().AddField(plot, false);
            Save().SetChara(plot, key, true);
        }
    }
};

TEST_F(WeedTutorialTest, TheWindowOpensHalfASecondAfterTheLaterBloom) {
    std::vector<int> bloomedAt(2, -1);
    int windowAt = -1;
    std::vector<Field*> fields;
    // Notes the first frame of each event, with -1 meaning not seen yet. It is added before the
    // garden opens, and the bloom loop does nothing until fields is filled below.
    const engine::PhaseListenerId watching = engine::PlayerLoop::Add(engine::FramePhase::EndOfFrame, [&] {
        for (std::size_t i = 0; i < fields.size() && i < 2; ++i) {
            if (bloomedAt[i] < 0 && fields[i]->chara && fields[i]->chara->AnyFlower()) bloomedAt[i] = frame;
        }
        if (windowAt < 0 && AppUtil::IsShowingTutorialDialog()) windowAt = frame;
    });
    const bool opened = OpenGarden() != nullptr;
    fields = TutorialGuide::TutorialFields();
    const bool shown = FramesUntil([&] { return windowAt >= 0; }, 300);
    // The listener refers to this test's locals, so it is removed before the first assertion that
    // could leave the test.
    engine::PlayerLoop::Remove(watching);
    ASSERT_TRUE(opened);
    ASSERT_TRUE(shown);
    ASSERT_GE(bloomedAt[0], 0);
    ASSERT_GE(bloomedAt[1], 0);
    EXPECT_NE(bloomedAt[0], bloomedAt[1]) << "each at its own moment";
    const int later = std::max(bloomedAt[0], bloomedAt[1]);
    // Half a second is 0.5 * 30 = 15 frames, so a last bloom at frame 80 allows a window from 93
    // to 97.
    EXPECT_NEAR(windowAt - later, 15, 2) << "500 ms at 30 frames a second";
    for (Field* field : fields) EXPECT_FALSE(field->chara->colliderEnabled());
}

}  // namespace
}  // namespace LocalApplication::tutorialtest
