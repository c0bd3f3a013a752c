// The care scene's sandbox: what reaches the save file, and when.
#include "game/care/PreviewScene.h"

#include <gtest/gtest.h>

#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "game/care/CareFlower.h"
#include "game/care/PreviewSceneWorld.h"
#include "game/core/scenes/PauseLoader.h"
#include "game/core/scenes/SceneLoader.h"
#include "game/data/master/ItemOds.h"

namespace LocalApplication::caretest {
namespace {

using Flag = SaveDataManager::ProgressId;

// Follows care changes between memory and the save file: cuts are made in the open scene, the
// player leaves by one of several ways, and the file is read back apart from the live save. Care
// switches normal saving off, so a change reaches the file only by the answer to the end question
// or by a pause write. Discarding reloads the file, apart from the care tutorial flags. Answer
// handles the open question, and LeaveCare must run before the next scene is checked.
class PreviewSceneTest : public PreviewSceneWorld {};

TEST_F(PreviewSceneTest, ChangesStayInMemoryUntilTheEndQuestionIsAnsweredYes) {
    PreviewScene* scene = OpenCare();
    ASSERT_NE(scene, nullptr);
    EXPECT_FALSE(Save().enabled());
    CutThroughController(kBloomHole);
    // Leaves time for an autosave to happen, so that the check after it means something.
    Frames(5);
    EXPECT_TRUE(FileHasHole(kBloomHole)) << "autosave wrote a care change";

    scene->EndCore();
    Answer(DialogBuilder::NO);
    Frames(2);
    EXPECT_EQ(Active(), "Preview");
    EXPECT_TRUE(FileHasHole(kBloomHole));

    scene->EndCore();
    Answer(DialogBuilder::YES);
    // Read before LeaveCare: the write belongs to the answer and does not wait for the scene
    // change.
    EXPECT_FALSE(FileHasHole(kBloomHole));
    EXPECT_EQ(CarePreview::previewChara, nullptr);
    LeaveCare();
    EXPECT_EQ(Active(), "Garden");
    EXPECT_EQ(Save().GetCharaFlowers(key).Find(kBloomHole), nullptr);
}

TEST_F(PreviewSceneTest, EndAsksNothingWithoutAChange) {
    PreviewScene* scene = OpenCare();
    ASSERT_NE(scene, nullptr);
    scene->End();
    Frames(1);
    EXPECT_EQ(PanelBuilder::NewestPanel(), nullptr);
}

TEST_F(PreviewSceneTest, DiscardGivesBackTheFileAndKeepsTheCareTutorialFlags) {
    // This flag is in the file before care opens, the others are set only in memory during care.
    // Both kinds must be in the file at the end.
    Save().SetProgressFlag(Flag::FlowerFrameTutorial, true, true);
    ASSERT_TRUE(Save().Save());
    PreviewScene* scene = OpenCare();
    ASSERT_NE(scene, nullptr);
    CutThroughController(kBloomHole);
    // FavoriteTutorial goes in with the care flags to show that the discard picks which flags to
    // keep.
    for (int flag : {Flag::AmpouleTutorial, Flag::FlowerTimerTutorial, Flag::FlowerCountTutorial,
                     Flag::PlantTutorial, Flag::FavoriteTutorial}) {
        Save().SetProgressFlag(flag, true, true);
    }
    scene->Back();
    Answer(DialogBuilder::YES);
    LeaveCare();
    EXPECT_EQ(Active(), "Garden");
    EXPECT_TRUE(FileHasHole(kBloomHole));
    for (int flag : {Flag::AmpouleTutorial, Flag::FlowerTimerTutorial, Flag::FlowerFrameTutorial,
                     Flag::FlowerCountTutorial, Flag::PlantTutorial}) {
        EXPECT_TRUE(FileFlag(flag)) << "flag " << flag;
    }
    // Not a care screen's tutorial: gone with the rest.
    EXPECT_FALSE(FileFlag(Flag::FavoriteTutorial));
    // The memory must match the file again, or the next save would write the discarded cut after
    // all.
    EXPECT_NE(Save().GetCharaFlowers(key).Find(kBloomHole), nullptr);
}

TEST_F(PreviewSceneTest, AWriteOnTheWayKeepsWhatCameBeforeItAndDiscardDropsWhatCameAfter) {
    PreviewScene* scene = OpenCare();
    ASSERT_NE(scene, nullptr);
    CutThroughController(kBloomHole);
    // The clock's pause write, as the app goes to the background.
    engine::World::SetPaused(true);
    engine::World::SetPaused(false);
    Frames(2);
    EXPECT_FALSE(FileHasHole(kBloomHole)) << "the pause write did not reach the file";
    EXPECT_EQ(Active(), "Preview");
    // Made after the pause write, so it is in memory only. Discard returns to the file as last
    // written: the first cut stays, the second is dropped.
    CutThroughController(kGrowingHole);
    scene->Back();
    Answer(DialogBuilder::YES);
    LeaveCare();
    EXPECT_FALSE(FileHasHole(kBloomHole));
    EXPECT_TRUE(FileHasHole(kGrowingHole));
}

TEST_F(PreviewSceneTest, LeavingAnyOtherWayWritesNothingAndKeepsTheCreature) {
    for (const char* next : {"Shop", "Illustration"}) {
        SCOPED_TRACE(next);
        // An empty builder is enough, as only the name of the scene reached is checked.
        engine::SceneManager::Register(next, {});
        PreviewScene* scene = OpenCare();
        ASSERT_NE(scene, nullptr);
        CutThroughController(kBloomHole);
        SceneLoader::LoadScene(next, PreviewScene::FadeTime);
        LeaveCare();
        EXPECT_EQ(Active(), next);
        EXPECT_TRUE(FileHasHole(kBloomHole));
        // The second round opens care again on the same creature and cuts the same bloom, so it
        // also relies on this restore.
        EXPECT_NE(Save().GetCharaFlowers(key).Find(kBloomHole), nullptr);
        EXPECT_EQ(CarePreview::previewChara, key);
    }
}

TEST_F(PreviewSceneTest, DiscardDuringTheFadeLeavesTheScreenReadingTheNewState) {
    PreviewScene* scene = OpenCare();
    ASSERT_NE(scene, nullptr);
    CareFlower* bloom = CharacterCare::instance ? CharacterCare::instance->GetHole(kBloomHole) : nullptr;
    ASSERT_NE(bloom, nullptr);
    // A real cut: the first tap selects the bloom, the second cuts it.
    bloom->Click();
    Frames(1);
    bloom->Click();
    Frames(1);
    ASSERT_TRUE(CharacterCare::instance->changed());
    scene->Back();
    Answer(DialogBuilder::YES);
    // The state the records were made in is gone; the screen runs on
    // through the fade, undoing and cutting against the reloaded one.
    for (int i = 0; i < 20; ++i) {
        if (CharacterCare* care = CharacterCare::instance) {
            if (i == 2) care->Undo();
            if (CareFlower* hole = care->GetHole(kBloomHole); hole && i == 4) hole->Click();
        }
        Frame();
    }
    EXPECT_EQ(Active(), "Garden");
    EXPECT_TRUE(FileHasHole(kBloomHole));
    EXPECT_NE(Save().GetCharaFlowers(key).Find(kBloomHole), nullptr);
}

TEST_F(PreviewSceneTest, TheBackKeyClosesAPanelFirstThenSavesAChangeOrDiscards) {
    // Yes to the question the key asks: the end question writes the change,
    // the discard question leaves the file as it was.
    struct Case {
        const char* name;
        bool change;
        bool panel;
        bool asks;
        bool bloomInFile;
    };
    // The first case has a change too, yet the key only closes the panel: no question appears and
    // the cut stays out of the file. Without a panel, a change leads to the end question, and Yes
    // removes the bloom from the file; no change leads to the discard question.
    const Case cases[] = {
        {"a panel open", true, true, false, true},
        {"changed", true, false, true, false},
        {"unchanged", false, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PreviewScene* scene = OpenCare();
        ASSERT_NE(scene, nullptr);
        if (c.change) CutThroughController(kBloomHole);
        engine::Ref<engine::GameObject> open;
        if (c.panel) {
            auto dialog = std::make_shared<DialogBuilder>(DialogType::Ok);
            dialog->SetText("panel", false);
            open = PanelBuilder::PanelRoot(dialog->Show());
            Frames(1);
        }
        Back();
        Frames(1);
        if (c.panel) EXPECT_FALSE(open);
        if (c.asks) {
            Answer(DialogBuilder::YES);
            LeaveCare();
            EXPECT_EQ(Active(), "Garden");
        } else {
            EXPECT_EQ(PanelBuilder::NewestPanel(), nullptr);
            EXPECT_EQ(Active(), "Preview");
            // No question was asked, so the test leaves by itself; otherwise the next case would
            // start inside this one's care scene.
            engine::SceneManager::LoadScene("Garden");
            Frames(2);
        }
        EXPECT_EQ(FileHasHole(kBloomHole), c.bloomInFile);
        // Next case from the fixture's file.
        Save().SetCharaFlower(key, kBloomHole,
                              Save::FlowerData::CreateData(*variation, Save::GrowthType::FromSeed, 0, 0), true);
        ASSERT_TRUE(Save().Save());
        Frames(1);
    }
}

TEST_F(PreviewSceneTest, TheResumeReloadIsOffWhileCareIsOpen) {
    PauseLoader* loader = PauseLoader::Instance();
    ASSERT_NE(loader, nullptr);
    OpenCare();
    EXPECT_FALSE(loader->enabled());
    // Leaves without any question, so switching the loader back on must hang on the scene's end
    // and not on an answer.
    engine::SceneManager::LoadScene("Garden");
    Frames(2);
    EXPECT_TRUE(loader->enabled());
}

TEST(PreviewSceneZoom, TallScreensZoomOutInProportionOthersByTheFixedFactor) {
    struct Case {
        float width, height, zoom;
    };
    // A height of 1.8 times the width still gives 1.2; beyond that the zoom grows with the ratio,
    // so 100 by 240 gives 1.2 * 2.4 / 1.8 = 1.6. Less tall and wide screens stay at 1.2, and so
    // does a width of 0, for which no ratio exists.
    for (const Case& c : {Case{375, 667, 1.2f}, Case{100, 180, 1.2f}, Case{100, 240, 1.6f}, Case{600, 400, 1.2f},
                          Case{0, 100, 1.2f}}) {
        EXPECT_FLOAT_EQ(PreviewScene::ZoomFactor(c.width, c.height), c.zoom) << c.width << " x " << c.height;
    }
}

}  // namespace
}  // namespace LocalApplication::caretest
