// The creature steps: the first two creatures come onto the sown fields, the
// window waits until both stand, and after a restart the own creature's
// record is seated again with its pattern.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/PlayerLoop.h"
#include "game/creatures/NormalChara.h"
#include "game/creatures/walk/CharaMover.h"
#include "game/data/master/SeedOds.h"
#include "game/data/save/HolesData.h"
#include "game/garden/garden/GardenVisitor.h"
#include "TutorialWorld.h"

namespace LocalApplication::tutorialtest {
namespace {

constexpr int kPattern = 3;

class CreatureTutorialTest : public TutorialWorld {
protected:
    void SetUp() override {
        TutorialWorld::SetUp();
        Save().ChangeMixPattern(kPattern, true);
    }
    static void SowBoth() {
        for (int plot : {0, 1}) {
            Save().AddField(plot, false);
            Save().AddSeed(plot, SeedOds::SmallSeedId, engine::TimeSpan::FromDays(1), true);
        }
    }
    static int KindOn(const Field* field) {
        const auto id = field->chara ? Save().GetCharaId(field->chara->charaHash()) : std::nullopt;
        return id ? id->CharaId() : -100;
    }
    static bool Walking(const Field* field) {
        const NormalChara* chara = field->chara.get();
        return chara && chara->charaMover() && chara->charaMover()->IsMove();
    }
};

// The entry with the own creature's record new, or already there from a
// choice made before a restart: either way one own creature, on field 0.
class EntryTutorialTest : public CreatureTutorialTest, public testing::WithParamInterface<bool> {};

TEST_P(EntryTutorialTest, BothCreaturesComeOneAfterTheOtherAndTheWindowWaitsForThemToStand) {
    {
        const bool recordExists = GetParam();
        if (recordExists) ASSERT_NE(Save().EntryChara(-1, HolesData::TutorialMixHoleId, true), nullptr);
        SowBoth();
        // The frames the first and the second creature appear in.
        int ownAt = -1, companionAt = -1;
        const engine::PhaseListenerId counting = engine::PlayerLoop::Add(engine::FramePhase::EndOfFrame, [&] {
            const std::size_t count = engine::Object::FindObjectsOfType<NormalChara>().size();
            if (ownAt < 0 && count >= 1) ownAt = frame;
            if (companionAt < 0 && count >= 2) companionAt = frame;
        });
        ASSERT_NE(OpenGarden(), nullptr);
        const std::vector<Field*> fields = TutorialGuide::TutorialFields();
        ASSERT_EQ(fields.size(), 2u);
        const bool came = FramesUntil([&] { return companionAt >= 0; }, 120);
        engine::PlayerLoop::Remove(counting);
        ASSERT_TRUE(came);
        ASSERT_GE(ownAt, 0);
        ASSERT_GE(companionAt, 0);
        EXPECT_NEAR(companionAt - ownAt, 12, 1);
        EXPECT_EQ(KindOn(fields[0]), -1);
        EXPECT_EQ(KindOn(fields[1]), 0);
        EXPECT_EQ(Save().GetCharaHashes(-1, false).size(), 1u);
        EXPECT_EQ(Save().GetMixPattern(), kPattern);

        ASSERT_TRUE(FramesUntil([] { return AppUtil::IsShowingTutorialDialog(); }, 900));
        EXPECT_FALSE(Walking(fields[0]));
        EXPECT_FALSE(Walking(fields[1]));
        for (Field* field : fields) EXPECT_FALSE(field->chara->colliderEnabled()) << "no taps until the cutting";
    }
}

INSTANTIATE_TEST_SUITE_P(OwnRecord, EntryTutorialTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                             return info.param ? std::string("KeptFromBeforeARestart") : std::string("New");
                         });

// From a new game: the creature chosen wanders while the fields are sown,
// then walks onto the first field, and the companion follows at once.
TEST_F(CreatureTutorialTest, TheWanderingOwnCreatureTakesTheFirstFieldAndTheCompanionComesAtOnce) {
    Save().ChangeMixPattern(-1, true);
    ASSERT_NE(OpenGarden(), nullptr);
    ASSERT_TRUE(WaitAndReadLessons());
    ASSERT_TRUE(WaitAndReadLessons(600));
    Frames(2);
    MixSample* sample = Samples().front();
    TapWorld(sample->rendererBounds().center);
    Frames(2);
    ASSERT_EQ(NewestButtons().size(), 2u);
    Tap(NewestButtons()[0]->gameObject());
    ASSERT_TRUE(WaitAndReadLessons()) << "the choice made";
    const engine::Ref<NormalChara> wanderer(engine::Object::FindObjectOfType<NormalChara>());
    ASSERT_TRUE(wanderer);

    ASSERT_TRUE(WaitAndReadLessons()) << "the first sowing";
    const std::vector<Field*> fields = TutorialGuide::TutorialFields();
    ASSERT_EQ(fields.size(), 2u);
    for (Field* field : fields) {
        TapWorld(field->transform()->position());
        ASSERT_TRUE(FramesUntil([] { return Util::GetMainCanvasObject(false)->GetComponentInChildren<SeedContent>(); }, 60));
        Frames(2);
        if (AppUtil::IsShowingTutorialDialog()) ASSERT_TRUE(ReadLessons());
        Tap(Util::GetMainCanvasObject(false)->GetComponentInChildren<SeedContent>()->image->gameObject());
        if (field == fields.front()) Frames(3);
    }
    // Well inside the 12 frames the companion waits when the own creature
    // has to walk in first.
    ASSERT_TRUE(FramesUntil([&] { return fields[0]->chara && fields[1]->chara; }, 8));
    EXPECT_EQ(fields[0]->chara.get(), wanderer.get()) << "the wanderer itself";
    EXPECT_EQ(GardenVisitor::freeChara, nullptr);
    EXPECT_EQ(Save().GetCharaHashes(-1, false).size(), 1u);
}

// The restart between the choice and the first sowing: the loading scene
// drops the unseated own record, the choice of a visitor waits for the
// lesson's end, and the arrival enters the own creature again with the
// saved pattern.
TEST_F(CreatureTutorialTest, ARestartBeforeTheFirstSowingKeepsThePattern) {
    ASSERT_NE(Save().EntryChara(-1, HolesData::TutorialMixHoleId, true), nullptr);
    SceneLoader::LoadScene(StagioScene::Loading);
    ASSERT_TRUE(FramesUntil([] { return Active() == StagioScene::Garden && !SceneLoader::isLoading(); }, 600));
    EXPECT_EQ(GardenVisitor::freeChara, nullptr) << "no visitor before the lesson ends";
    EXPECT_TRUE(Save().GetCharaHashes(-1, false).empty()) << "the tidy-up drops the unseated record";
    EXPECT_EQ(Save().GetMixPattern(), kPattern);
    SowBoth();
    SceneLoader::LoadScene(StagioScene::Loading);
    ASSERT_TRUE(FramesUntil([] { return Active() == StagioScene::Garden && !SceneLoader::isLoading(); }, 600));
    const std::vector<Field*> fields = TutorialGuide::TutorialFields();
    ASSERT_EQ(fields.size(), 2u);
    ASSERT_TRUE(FramesUntil([&] { return fields[0]->chara && fields[1]->chara; }, 60));
    EXPECT_EQ(KindOn(fields[0]), -1);
    EXPECT_EQ(Save().GetCharaHashes(-1, false).size(), 1u);
    EXPECT_EQ(Save().GetMixPattern(), kPattern);
}

}  // namespace
}  // namespace LocalApplication::tutorialtest
