// The first lesson step: three samples walk in, one after another, and the
// player's yes to one of them decides the own creature's pattern.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/creatures/NormalChara.h"
#include "game/data/master/MixPartsOds.h"
#include "game/data/save/SaveDataManager.h"
#include "game/garden/garden/GardenVisitor.h"
#include "game/garden/scenery/GardenBackground.h"
#include "TutorialWorld.h"

namespace LocalApplication::tutorialtest {
namespace {

// These tests follow the three samples from the entry to their spots, then answer the yes/no
// question with both no and yes. The walk is measured frame by frame, while the choice is compared
// with the save, the visitor and the creature on the ground. Samples are held through engine::Ref,
// because a yes removes the chosen one while the others are still to be checked.
class MixTutorialTest : public TutorialWorld {
protected:
    // Falls back to the zero vector when no background item is there.
    static engine::Vector3 Entry() {
        const auto layout = GardenBackground::backgroundItem();
        return layout ? layout->EntryPos() : engine::Vector3{};
    }
    // The samples from left to right once they have walked out.
    static std::vector<MixSample*> SamplesInOrder() {
        // Sorting by x means something only after the walk: at the entry all three stand on the
        // same point.
        std::vector<MixSample*> samples = Samples();
        std::sort(samples.begin(), samples.end(), [](MixSample* a, MixSample* b) {
            return a->transform()->position().x < b->transform()->position().x;
        });
        return samples;
    }
    static float Distance(engine::Vector3 a, engine::Vector3 b) { return (a - b).magnitude(); }

    // The garden up to the samples' question windows, read through.
    void UpToTheChoice() {
        // Two windows lie before the choice. The second gets 600 frames because it comes only
        // after all the samples have walked in.
        ASSERT_NE(OpenGarden(), nullptr);
        ASSERT_TRUE(WaitAndReadLessons()) << "the greeting";
        ASSERT_TRUE(WaitAndReadLessons(600)) << "the samples' arrival";
        Frames(2);
    }
    static engine::Transform* Named(engine::Transform* root, const std::string& name) {
        // Searches depth first and tests the root itself too; the first match wins, and null means
        // the name is nowhere below.
        if (root->gameObject()->name() == name) return root;
        for (int i = 0; i < root->childCount(); ++i) {
            if (engine::Transform* found = Named(root->GetChild(i), name)) return found;
        }
        return nullptr;
    }
    void TapSample(MixSample* sample) { TapWorld(sample->rendererBounds().center); }
};

TEST_F(MixTutorialTest, TheSamplesWalkInTurnAndTheWindowWaitsForAll) {
    ASSERT_NE(OpenGarden(), nullptr);
    ASSERT_TRUE(FramesUntil([] { return AppUtil::IsShowingTutorialDialog(); }));
    std::vector<MixSample*> samples = Samples();
    ASSERT_EQ(samples.size(), 3u);
    for (MixSample* sample : samples) {
        // The greeting shows while the samples still wait at the entry, so the walk can be timed
        // from the moment it is read.
        EXPECT_LT(Distance(sample->transform()->position(), Entry()), 0.01f);
        EXPECT_FALSE(sample->collider->enabled()) << "no touch before the choice";
    }
    std::vector<engine::Ref<MixSample>> refs(samples.begin(), samples.end());
    ASSERT_TRUE(ReadLessons());

    // The frame each sample first leaves the entry, counted from the first.
    std::vector<int> left(3, -1);
    int windowAt = -1;
    // Stops at the arrival window or after 900 frames. Each entry of left is written once, since
    // -1 marks a sample that has not moved yet.
    for (int f = 0; f < 900 && windowAt < 0; ++f) {
        for (int i = 0; i < 3; ++i) {
            if (left[i] < 0 && refs[i] && Distance(refs[i]->transform()->position(), Entry()) > 0.01f) left[i] = f;
        }
        if (AppUtil::IsShowingTutorialDialog()) windowAt = f;
        // The frame runs after the checks, so f = 0 describes the garden just as the greeting
        // closes.
        Frame();
    }
    ASSERT_GE(windowAt, 0) << "the arrival window never came";
    ASSERT_GE(left[0], 0);
    // If the first leaves at frame 5, the others are due near 15 and 45. A sample that never left
    // keeps -1, which gives -6 here and fails as well.
    EXPECT_NEAR(left[1] - left[0], 10, 1);
    EXPECT_NEAR(left[2] - left[0], 40, 1);
    const engine::Vector3 spots[] = {{-3.5f, 0.0f, -1.0f}, {0.0f, 0.0f, 2.0f}, {3.5f, 0.0f, -1.0f}};
    for (int i = 0; i < 3; ++i) {
        // Arrival is checked at the frame the window was seen plus one, so a sample still under
        // way would be off its spot.
        EXPECT_LT(Distance(refs[i]->transform()->position(), spots[i]), 0.1f) << "sample " << i << " stood still";
    }
}

TEST_F(MixTutorialTest, NoKeepsTheChoiceOpenAndYesEntersTheOwnCreatureThere) {
    UpToTheChoice();
    std::vector<MixSample*> samples = SamplesInOrder();
    ASSERT_EQ(samples.size(), 3u);
    std::vector<engine::Ref<MixSample>> refs(samples.begin(), samples.end());

    TapSample(samples[1]);
    Frames(2);
    auto buttons = NewestButtons();
    ASSERT_EQ(buttons.size(), 2u) << "the yes/no question";
    engine::Transform* look = Named(PanelBuilder::NewestPanel()->transform(), "Look");
    ASSERT_NE(look, nullptr) << "the sample's look above the question";
    EXPECT_EQ(look->childCount(), MixPartsOds::PartsLength);
    // The second button is no, the first is yes.
    Tap(buttons[1]->gameObject());
    Frames(3);
    EXPECT_LT(Save().GetMixPattern(), 0) << "no decides nothing";
    EXPECT_EQ(Samples().size(), 3u);

    // Id and spot are read before the yes, because the sample no longer exists afterwards.
    const int mixId = refs[2]->MixId;
    const engine::Vector3 spot = refs[2]->transform()->position();
    TapSample(refs[2].get());
    Frames(2);
    // Fetched anew: the earlier buttons belonged to the question that no closed.
    buttons = NewestButtons();
    ASSERT_EQ(buttons.size(), 2u);
    Tap(buttons[0]->gameObject());
    Frames(3);

    EXPECT_EQ(Save().GetMixPattern(), mixId);
    EXPECT_FALSE(refs[2]) << "the chosen sample gives way";
    ASSERT_NE(GardenVisitor::freeChara, nullptr);
    // Kind -1 is the own creature, so the free visitor is the one just chosen.
    EXPECT_EQ(Save().GetCharaId(GardenVisitor::freeChara)->CharaId(), -1);
    NormalChara* own = engine::Object::FindObjectOfType<NormalChara>();
    ASSERT_NE(own, nullptr);
    EXPECT_LT(Distance(own->transform()->position(), spot), 0.5f) << "where the sample stood";
    EXPECT_FALSE(own->colliderEnabled());

    // The others walk back to the entry and stay there.
    Frames(300);
    // Index 2 was chosen, which leaves 0 and 1 to walk back.
    for (int i : {0, 1}) {
        ASSERT_TRUE(refs[i]);
        EXPECT_LT(Distance(refs[i]->transform()->position(), Entry()), 0.3f) << "sample " << i;
        EXPECT_FALSE(refs[i]->collider->enabled());
    }
}

}  // namespace
}  // namespace LocalApplication::tutorialtest
