/*
 * Plays the title scene with simulated taps, back keys and frames, then checks what the player
 * would find on screen. The tests run to the title first, act through a tap helper or a direct
 * call, and let frames pass before they look, because the scene reacts during frames. Windows are
 * found by object name or as the newest panel, and the web pages the scene asks for are collected
 * in a list instead of being opened.
 */
#include "game/core/scenes/TitleScene.h"

#include <gtest/gtest.h>

#include "engine/device/AppInfo.h"
#include "engine/device/Clipboard.h"
#include "game/core/GameConst.h"
#include "game/core/UtilScene.h"
#include "game/core/scenes/FirstScenesWorld.h"
#include "game/core/scenes/SceneLoader.h"
#include "game/core/scenes/TermsDialog.h"
#include "game/core/scenes/TitleSceneServices.h"
#include "game/data/master/ItemOds.h"
#include "game/data/save/SaveDataManager.h"
#include "game/ui/windows/PanelBuilder.h"

namespace LocalApplication::scenetest {
namespace {

class TitleSceneTest : public FirstScenesWorld {
protected:
    void SetUp() override {
        FirstScenesWorld::SetUp();
        engine::Clipboard::SetBackend(nullptr);
        // The hook keeps a pointer to this fixture, so it may be called only while the fixture
        // lives.
        TitleSceneServices::showWeb = [this](const std::string& url) { opened.push_back(url); };
    }

    static engine::GameObject* Dialog() { return engine::GameObject::Find(TermsDialog::kName); }
    static bool Agreed() {
        return SaveDataManager::Instance()->IsProgressFlag(SaveDataManager::ProgressId::TermsAgree);
    }
    void TapTitle() {
        Tap(engine::Vector2(kWidth / 2.0f, kHeight / 2.0f));
        Frames(2);
    }
    // A failed ASSERT leaves this helper, not the test that called it, so the test's next
    // expectation still runs.
    void TapButton(const char* name) {
        engine::GameObject* button = engine::GameObject::Find(name);
        ASSERT_NE(button, nullptr) << name;
        Tap(button);
        Frames(2);
    }
    // A missing scene, image or sprite gives an empty name, so a comparison with a season fails
    // instead of crashing.
    static std::string Background() {
        const auto* scene = Util::GetMain<TitleScene>();
        return scene && scene->background && scene->background->sprite() ? scene->background->sprite()->name() : "";
    }

    std::vector<std::string> opened;
};

TEST_F(TitleSceneTest, TheTermsComeOnEveryTapUntilThePlayerAgrees) {
    RunToTitle();
    TapTitle();
    ASSERT_NE(Dialog(), nullptr) << "a new game asks first";
    TapButton(TermsDialog::kTermsButton);
    EXPECT_EQ(opened, std::vector<std::string>{GameConst::KiyakuUrl()});
    EXPECT_NE(Dialog(), nullptr) << "reading the terms keeps the dialog";

    // Declining closes the dialog but neither sets the flag nor starts a load, which is why the
    // next tap has to ask again.
    TapButton(TermsDialog::kDeclineButton);
    EXPECT_EQ(Dialog(), nullptr);
    EXPECT_FALSE(Agreed());
    EXPECT_FALSE(SceneLoader::isLoading());

    TapTitle();
    ASSERT_NE(Dialog(), nullptr) << "asked again";
    TapButton(TermsDialog::kAgreeButton);
    EXPECT_EQ(Dialog(), nullptr);
    // Agreeing starts the load by itself; no second tap on the title is made.
    ASSERT_TRUE(FramesUntil([] { return Active() == "Loading"; }, 30));
    // The scene's fresh store reads the file: the agreement was written.
    EXPECT_TRUE(Agreed());

    // The first load must be over before the title is asked for again, since taps during a load
    // are ignored.
    ASSERT_TRUE(FramesUntil([] { return !SceneLoader::isLoading(); }, 30));
    SceneLoader::LoadScene("Title", 0.0f);
    Frames(3);
    ASSERT_EQ(Active(), "Title");
    TapTitle();
    EXPECT_EQ(Dialog(), nullptr) << "no more questions";
    EXPECT_TRUE(FramesUntil([] { return Active() == "Loading"; }, 30));
}

TEST_F(TitleSceneTest, TapsDuringASceneLoadAreIgnored) {
    RunToTitle();
    // The time of 0.2 keeps the load under way while the tap and the two direct calls arrive. The
    // direct calls show that the methods themselves refuse, not just the touch input.
    SceneLoader::LoadScene("Loading", 0.2f);
    TapTitle();
    Util::GetMain<TitleScene>()->Click();
    Util::GetMain<TitleScene>()->OpenLanguageWindow();
    EXPECT_EQ(Dialog(), nullptr);
    EXPECT_EQ(PanelBuilder::NewestPanel(), nullptr);
    EXPECT_TRUE(FramesUntil([] { return Active() == "Loading"; }, 30));
}

// Before the opening tutorial is over the title is always spring's; the
// run's clock is in December.
TEST_F(TitleSceneTest, SpringArtUntilTheTutorialEndsThenTheSeasonsArt) {
    RunToTitle();
    EXPECT_EQ(Background(), "Spring");
    // Owning an item of type 3 is what ends the tutorial for the title. The row is looked up in
    // the master data, so the test depends on no fixed id.
    const ItemOds* first = ItemOds::GetData([](const ItemOds& row) { return row.ItemType() == 3; });
    ASSERT_NE(first, nullptr);
    SaveDataManager::Instance()->AddItem(first->ItemId(), 1, true);
    Frame();
    SceneLoader::Reload(0.0f);
    Frames(3);
    EXPECT_EQ(Background(), "Winter");
}

// The back key closes the newest window only, and the title never quits.
TEST_F(TitleSceneTest, TheBackKeyClosesTheNewestWindowAndNothingElse) {
    RunToTitle();
    TapButton("Language");
    Frames(10);
    engine::GameObject* languageWindow = PanelBuilder::NewestPanel();
    ASSERT_NE(languageWindow, nullptr);
    // The dialog now lies over the language window: the first back key takes the dialog, the
    // second the window, and the third finds nothing to close.
    TermsDialog::Show({});
    Frame();
    ASSERT_NE(Dialog(), nullptr);

    Back();
    Frame();
    EXPECT_EQ(Dialog(), nullptr) << "the newest first";
    EXPECT_EQ(PanelBuilder::NewestPanel(), languageWindow);
    Back();
    Frame();
    EXPECT_EQ(PanelBuilder::NewestPanel(), nullptr);
    Back();
    Frames(10);
    EXPECT_EQ(Active(), "Title");
    EXPECT_FALSE(SceneLoader::isLoading());

    // While the raycaster is off (a transfer request runs) the key is ignored.
    Util::GetMain<TitleScene>()->raycaster->SetEnabled(false);
    TermsDialog::Show({});
    Frame();
    Back();
    Frame();
    EXPECT_NE(Dialog(), nullptr);
}

TEST_F(TitleSceneTest, TheCopyButtonPutsTheShownSupportIdOnTheClipboard) {
    RunToTitle();
    const auto* scene = Util::GetMain<TitleScene>();
    ASSERT_TRUE(scene->supportIdText);
    const std::string shown = scene->supportIdText->text();
    TapButton("CopySupportId");
    const std::string copied = engine::Clipboard::GetText();
    // Every string ends with the empty string, so without this check an empty clipboard would pass
    // the comparison below. The suffix is compared because the label may show more than the id.
    ASSERT_FALSE(copied.empty());
    EXPECT_TRUE(shown.ends_with(copied)) << shown << " / " << copied;
    EXPECT_EQ(scene->versionText->text(), "Ver." + engine::AppInfo::Version());
}

}  // namespace
}  // namespace LocalApplication::scenetest
