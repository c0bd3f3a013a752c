// The arrangement scene on a headless world: a temporary creature dressed in
// the care view never reaches the file, whichever way the arrangement ends;
// only the flower-frame and flower-count lessons seen meanwhile are kept.
#include "game/photo/arrangement/ArrangementScene.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/assets/TemplateRegistry.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/care/CarePreview.h"
#include "game/care/PreviewSceneWorld.h"
#include "game/core/PrefabId.h"
#include "game/core/ResourceManager.h"
#include "game/core/TimeUtil.h"
#include "game/core/UtilScene.h"
#include "game/core/scenes/StagioTestScene.h"
#include "game/creatures/flowers/FlowerBase.h"
#include "game/data/master/FlowerVariationOds.h"
#include "game/data/master/HedgehogOds.h"
#include "game/data/master/MasterEnvironment.h"
#include "game/data/master/MixPartsOds.h"
#include "game/data/save/FlowerData.h"
#include "game/data/save/SaveDataManager.h"
#include "game/photo/arrangement/ArragementResult.h"
#include "game/photo/arrangement/ArrangementInstall.h"
#include "game/photo/arrangement/ArrangementScore.h"
#include "game/photo/arrangement/HedgehogSelectContent.h"

namespace LocalApplication {
namespace {

using Flag = SaveDataManager::ProgressId;
constexpr int kKind = 1;
// The first look of the re-colourable creature: part 0 of every type.
constexpr int kFirstLook = 0x40000000;

// The care scene's world (its own creature on the favourite space does not
// matter here) with the arrangement scene and kind 1 visited.
class ArrangementSceneTest : public caretest::PreviewSceneWorld {
protected:
    void SetUp() override {
        PreviewSceneWorld::SetUp();
        ArrangementInstall::Install();
        // The visit is saved before the file is read into before. Otherwise the later comparisons
        // would show the visit as a difference.
        Save().AddComeCount(kKind, true);
        ASSERT_TRUE(Save().Save());
        before = File();
        ASSERT_NE(before, nullptr);
    }
    void TearDown() override {
        // The template registry and the master environment are static and would carry this test's
        // setup into the next one. The cell's template is therefore emptied and the environment
        // reset.
        engine::TemplateRegistry::Register(PrefabId::HedgehogSelectContent, {});
        MasterEnvironment::Reset();
        PreviewSceneWorld::TearDown();
    }

    // Gives null when the scene did not come up, which each caller has to check.
    ArrangementScene* OpenScene() {
        engine::SceneManager::LoadScene(StagioTestScene::Arrangement);
        Frames(4);
        return Util::GetMain<ArrangementScene>();
    }

    // Into the scene, an arrangement of the kind started and dressed with a
    // bloom, and the flower-frame lesson seen meanwhile.
    ArrangementScene* Arrange() {
        ArrangementScene* scene = OpenScene();
        // A fatal gtest assertion cannot be used in a function that returns a value, so failures
        // come back as null and the tests assert on that.
        if (!scene) return nullptr;
        scene->StartArrengement(kKind);
        Frames(4);
        // Kept in the fixture because the scene's own hash is null once the arrangement has ended,
        // while the file check still has to look for this creature.
        arranged = ArrangementScene::charaHash();
        if (!arranged) return nullptr;
        const int today = FlowerBase::GameDay(TimeUtil::GetCheckedCurrentTime(true));
        // The bloom goes on the temporary creature in the normal save data, so a write of that
        // data during the arrangement would show up in the file.
        Save().SetCharaFlower(arranged, 0, Save::FlowerData::CreateData(*variation, Save::GrowthType::FromSeed, today, today),
                              true);
        // Set during the arrangement, so it is in memory at first and must reach the file when the
        // arrangement ends, without the creature or its bloom.
        Save().SetProgressFlag(Flag::FlowerFrameTutorial, true, true);
        Frames(2);
        return scene;
    }

    // The file holds what it held before, the lessons apart.
    void ExpectFileAsBefore() {
        const auto file = File();
        ASSERT_NE(file, nullptr);
        EXPECT_EQ(file->CharaData.Find(arranged), nullptr) << "no temporary creature";
        int flag = Flag::FlowerFrameTutorial;
        // The returned number finds the word in Progress, and flag is then the bit's position in
        // that word, so this call has to come before the shift below.
        const int word = SaveDataManager::GetFlagProgressId(flag);
        const int* bits = file->Progress.Find(word);
        ASSERT_NE(bits, nullptr);
        EXPECT_TRUE((*bits >> flag) & 1) << "the lesson seen is kept";
        // Put the lesson back as it was: then not a byte differs.
        const int* old = before->Progress.Find(word);
        if (old) {
            file->Progress.Set(word, *old);
        } else {
            // The word did not exist before. Setting it to zero would still leave an entry, and
            // the serialized data could differ.
            file->Progress.Remove(word);
        }
        // Comparing the serialized form covers the whole save, not just the creature. Only the
        // copy read above was changed for this, not the file itself.
        EXPECT_EQ(SaveDataManager::Serialize(file), SaveDataManager::Serialize(before));
    }

    // The save file as read at the end of SetUp, with the visit in it and before the scene is
    // opened.
    std::shared_ptr<Save::SaveData> before;
    // The temporary creature.
    std::shared_ptr<Save::CharaHash> arranged;
};

TEST_F(ArrangementSceneTest, WhileArrangingNothingIsWritten) {
    ASSERT_NE(Arrange(), nullptr);
    // Without this check an unchanged file would prove little, as the creature might never have
    // been made.
    ASSERT_TRUE(Save().GetCharaId(arranged).has_value()) << "the temporary creature lives in memory";
    const auto file = File();
    ASSERT_NE(file, nullptr);
    // No allowance is made for the lesson here: until the arrangement ends, even that stays out of
    // the file.
    EXPECT_EQ(SaveDataManager::Serialize(file), SaveDataManager::Serialize(before));
}

TEST_F(ArrangementSceneTest, TheChoiceOffersTheVisitedKindAndRandomStartsIt) {
    ArrangementScene* scene = OpenScene();
    ASSERT_NE(scene, nullptr);
    scene->OpenCharaList();
    Frames(2);
    ASSERT_TRUE(scene->charaPanel);
    std::vector<int> shown;
    for (auto* cell : scene->charaPanel->GetComponentsInChildren<HedgehogSelectContent>()) shown.push_back(cell->key);
    // Just the one visited kind is offered, so the random draw below can have only one outcome.
    EXPECT_EQ(shown, std::vector<int>{kKind});

    engine::GameObject* random = nullptr;
    for (auto* button : scene->charaPanel->GetComponentsInChildren<engine::Button>())
        if (button->gameObject()->name() == "RandomButton") random = button->gameObject();
    ASSERT_NE(random, nullptr);
    Tap(random);
    Frames(2);
    // The random button asks first; answer 0 is the yes, as in the test of Back below.
    Answer(0);
    Frames(4);
    const auto started = ArrangementScene::charaHash();
    ASSERT_NE(started, nullptr);
    const auto kind = Save().GetCharaId(started);
    ASSERT_TRUE(kind.has_value());
    EXPECT_EQ(kind->CharaId(), kKind);
    EXPECT_FALSE(scene->charaPanel) << "the choice closed";
    EXPECT_FALSE(scene->mainWindow->gameObject()->activeSelf());
    EXPECT_FALSE(Save().enabled()) << "autosave off while arranging";
}

TEST_F(ArrangementSceneTest, ACellShowsItsKindOrTheOwnCreaturesParts) {
    ASSERT_NE(OpenScene(), nullptr);
    // Counts the active icons of a fresh cell. A missing prefab or component gives -1, which no
    // real count can equal.
    const auto ActiveIcons = [](int kind) {
        engine::GameObject* made =
            engine::Object::Instantiate(ResourceManager::GetPrefab(PrefabId::HedgehogSelectContent), nullptr);
        auto* cell = made ? made->GetComponent<HedgehogSelectContent>() : nullptr;
        if (!cell) return -1;
        cell->Init(kind);
        int active = 0;
        for (const auto& icon : cell->icons) active += icon && icon->gameObject()->activeSelf() ? 1 : 0;
        return active;
    };
    EXPECT_EQ(ActiveIcons(kKind), 1);
    EXPECT_EQ(ActiveIcons(HedgehogOds::MixCharaId), 1) << "no pattern yet: the kind's icon";
    // Gives the own creature a pattern in the save. The cell sees it through the mixPattern hook
    // set next, so both are needed before the second count.
    Save().ChangeMixPattern(kFirstLook, false);
    // The care area connects the saved pattern at start-up.
    MasterEnvironment::mixPattern = [] { return Save().GetMixPattern(); };
    EXPECT_EQ(ActiveIcons(HedgehogOds::MixCharaId), MixPartsOds::PartsLength) << "one icon per part of the pattern";
}

TEST_F(ArrangementSceneTest, BackBeforeArrangingLeavesForTheGarden) {
    ArrangementScene* scene = OpenScene();
    ASSERT_NE(scene, nullptr);
    // No answer follows, unlike in the test below: with no arrangement started, Back leaves
    // without a question.
    scene->Back();
    Frames(20);
    ASSERT_FALSE(switches.empty());
    EXPECT_EQ(switches.back(), "Garden");
}

TEST_F(ArrangementSceneTest, BackAndYesReloadsTheFileKeepingTheLessons) {
    ArrangementScene* scene = Arrange();
    ASSERT_NE(scene, nullptr);
    scene->Back();
    Frames(2);
    Answer(0);
    Frames(10);
    EXPECT_EQ(ArrangementScene::charaHash(), nullptr);
    // Fetched again instead of using the old pointer, since the scene was reloaded and the former
    // object may be gone.
    ASSERT_NE(Util::GetMain<ArrangementScene>(), nullptr) << "the scene again";
    EXPECT_TRUE(Util::GetMain<ArrangementScene>()->mainWindow->gameObject()->activeSelf());
    ExpectFileAsBefore();
}

TEST_F(ArrangementSceneTest, SubmitScoresThenLeavesNothingBehind) {
    ArrangementScene* scene = Arrange();
    ASSERT_NE(scene, nullptr);
    // Taken before Submit and held as a Ref, so the wait below can test on every frame whether the
    // result still exists.
    const engine::Ref<ArragementResult> result = scene->result;
    ASSERT_NE(scene->arrangementTheme, nullptr);
    // Worked out before Submit, because the end of the arrangement drops the temporary creature
    // whose flowers are scored.
    const int score = ArrangementScore::Score(arranged, *scene->arrangementTheme);
    scene->Submit();
    // The buttons appear last, so they mark the end of the result's sequence. The limit of 900
    // frames makes a stuck sequence fail instead of hanging.
    ASSERT_TRUE(FramesUntil([&] { return result && result->buttonsParent && result->buttonsParent->activeSelf(); }, 900));
    ASSERT_NE(result->photo, nullptr);
    EXPECT_EQ(result->photo->width(), ArragementResult::PhotoWidth);
    EXPECT_EQ(result->photo->height(), ArragementResult::PhotoHeight);
    // The drum roll is over: the score stays.
    Frames(10);
    EXPECT_EQ(result->pointText->text(), ArrangementScore::Format(score));
    int stars = 0;
    for (const auto& star : result->starImages) stars += star && star->activeSelf() ? 1 : 0;
    // The number depends on the theme drawn, but even the lowest score earns one star.
    EXPECT_GE(stars, 1);
    Frames(4);
    EXPECT_EQ(ArrangementScene::charaHash(), nullptr);
    EXPECT_TRUE(Save().enabled()) << "autosave on again";
    // Submitting keeps no more than going back does: the lesson stays and the creature is gone.
    ExpectFileAsBefore();
}

}  // namespace
}  // namespace LocalApplication
