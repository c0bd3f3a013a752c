// The album scene: what its creature tab lists, the label tab, the label
// settings list with its edit window, and the end of the scene.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "AlbumSceneWorld.h"
#include "game/care/book/IllustrationScene.h"
#include "game/core/GameConst.h"
#include "game/data/master/HedgehogOds.h"
#include "engine/core/SceneManager.h"
#include "game/core/scenes/SceneLoader.h"
#include "game/core/scenes/StagioScene.h"
#include "game/photo/album/scene/LabelEditWindow.h"
#include "game/photo/album/views/AlbumViewsInstall.h"
#include "game/photo/album/views/PhotoContent.h"
#include "game/photo/album/views/PhotoViewer.h"
#include "game/ui/windows/PanelBuilder.h"

namespace LocalApplication::album_scene_test {
namespace {

constexpr int Free = GameConst::FreeAlbumId;

class AlbumSceneTest : public AlbumSceneWorld {
protected:
    // The edit window of the label with that id, as the settings list opens it.
    LabelEditWindow* Edit(int labelId) {
        // A gtest ASSERT returns without a value and cannot stand in a function with a result, so
        // the callers check the returned window.
        const auto label = Albums()->GetLabelData(labelId);
        EXPECT_NE(label, nullptr);
        LabelEditWindow* edit = LabelEditWindow::Open(std::make_shared<LabelSelector>(label), {});
        Frame();
        return edit;
    }
};

TEST_F(AlbumSceneTest, BeforeAnyCollectionRecordOnlyTheFreeAlbumIsListed) {
    AlbumScene* scene = BuildScene();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(Listed(scene), (std::vector<int>{Free}));
    EXPECT_EQ(Shown(FirstRow(scene)->countText), "0/18");
    EXPECT_FALSE(scene->settingButton->activeSelf());
    EXPECT_TRUE(scene->charaToggle->isOn());
    EXPECT_FALSE(scene->labelToggle->isOn());
}

TEST_F(AlbumSceneTest, AKindWithoutRecordHasNoRowEvenWithPhotos) {
    Collect(1);
    AddPhotos(3, 2);
    // Proves that the photos are stored, so that the missing row below comes from the missing
    // record.
    ASSERT_EQ(Albums()->GetAlbumCount(3), 2);
    AlbumScene* scene = BuildScene();
    EXPECT_EQ(Listed(scene), (std::vector<int>{Free, 1}));
}

TEST_F(AlbumSceneTest, TheLabelTabListsTheTenLabelsWithTheSettingsButton) {
    AlbumScene* scene = BuildScene();
    Tap(scene->labelToggle->gameObject());
    Frame();
    ASSERT_NE(scene->lb, nullptr);
    EXPECT_EQ(scene->lb->dataCount(), 10);
    EXPECT_EQ(Listed(scene).front(), 0);
    EXPECT_TRUE(scene->settingButton->activeSelf());
    Tap(scene->charaToggle->gameObject());
    Frame();
    EXPECT_EQ(Listed(scene), (std::vector<int>{Free}));
    EXPECT_FALSE(scene->settingButton->activeSelf());
}

TEST_F(AlbumSceneTest, TheSettingsListHidesCountsAndPutsTheRowsBackAFrameAfterClosing) {
    AlbumScene* scene = BuildScene();
    Tap(scene->labelToggle->gameObject());
    Frame();
    // This is the tap that opens an album; the settings window replaces the shared action for as
    // long as it is open.
    const auto listTap = AlbumSelectContent::clickAction;
    ASSERT_TRUE(listTap);
    Tap(scene->settingButton.get());
    Frame();
    engine::GameObject* panel = PanelBuilder::NewestPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(AlbumSelectContent::disableCount);
    auto rows = panel->GetComponentsInChildren<AlbumSelectContent>(false);
    ASSERT_FALSE(rows.empty());
    EXPECT_FALSE(Shows(rows.front()->countText.get()));

    // A row opens its label's edit window on top.
    Tap(rows.front()->gameObject());
    Frame();
    ASSERT_NE(engine::Object::FindObjectOfType<LabelEditWindow>(), nullptr);
    // The newest panel is the edit window now. With it gone the settings list is on top again, and
    // the tap beside closes that one.
    engine::Object::Destroy(PanelBuilder::NewestPanel());
    Frame();

    TapBeside();
    // One frame lets the window close, and the rows get their count and tap back in the next.
    Frame();
    Frame();
    EXPECT_FALSE(AlbumSelectContent::disableCount);
    EXPECT_EQ(PanelBuilder::NewestPanel(), nullptr);
    // The list's own tap again: a row opens its label album, not an editor.
    Tap(FirstRow(scene)->gameObject());
    Frame();
    EXPECT_EQ(engine::Object::FindObjectOfType<LabelEditWindow>(), nullptr);
    ASSERT_NE(Album::CurrentAlbum(), nullptr);
    EXPECT_FALSE(Album::CurrentAlbum()->IsCharaAlbum());
}

TEST_F(AlbumSceneTest, ATapOutsideTheEditWindowAppliesNothing) {
    LabelEditWindow* edit = Edit(2);
    ASSERT_NE(edit, nullptr);
    // Name and colour are held by the window until Confirm; label 2 keeps its unset name and its
    // preset colour 2.
    edit->OnNameEntered("changed");
    edit->ChooseColor(7);
    TapBeside();
    Frame();
    EXPECT_EQ(engine::Object::FindObjectOfType<LabelEditWindow>(), nullptr);
    const auto label = Albums()->GetLabelData(2);
    EXPECT_EQ(label->labelName, std::nullopt);
    EXPECT_EQ(label->ColorId, 2);
}

TEST_F(AlbumSceneTest, ConfirmingStoresTheTypedNameAndColour) {
    // 20 letters, of which the limit of 15 leaves abcdefghijklmno.
    const std::string longName = "abcdefghijklmnopqrst";
    struct Case {
        std::optional<std::string> typed;
        std::optional<std::string> stored;
    };
    const Case cases[] = {
        {std::nullopt, std::nullopt},           // untouched: a preset keeps no name of its own
        {"   ", std::nullopt},                  // blank: the name before
        {longName, longName.substr(0, 15)},     // cut to the typing limit
        {"Picnic", "Picnic"},
    };
    for (const Case& c : cases) {
        // The rounds share label 4, and a blank entry keeps the name before, so the name is
        // cleared to start each round from none.
        Albums()->GetLabelData(4)->labelName.reset();
        LabelEditWindow* edit = Edit(4);
        ASSERT_NE(edit, nullptr);
        if (c.typed) edit->OnNameEntered(*c.typed);
        edit->ChooseColor(9);
        edit->Confirm();
        Frame();
        const auto label = Albums()->GetLabelData(4);
        EXPECT_EQ(label->labelName, c.stored) << (c.typed ? *c.typed : "(untouched)");
        EXPECT_EQ(label->ColorId, 9);
        EXPECT_EQ(engine::Object::FindObjectOfType<LabelEditWindow>(), nullptr);
    }
}

TEST_F(AlbumSceneTest, ALongStoredNameIsKeptWholeUnlessRetyped) {
    const std::string stored = "a name from an older file, long";
    // Set straight on the label, past the window's limit: 31 characters where typing allows 15.
    // The name is not retyped, so Confirm must not write back the shortened text it shows.
    Albums()->GetLabelData(1)->labelName = stored;
    LabelEditWindow* edit = Edit(1);
    EXPECT_NE(Shown(edit->nameText), stored) << "cut on screen";
    edit->Confirm();
    Frame();
    EXPECT_EQ(Albums()->GetLabelData(1)->labelName, stored);
}

TEST_F(AlbumSceneTest, AViewMadeBeforeTheSceneOpensAloneWithoutAList) {
    Collect(1);
    // Make also makes the view the current album. It has to come before BuildScene, because the
    // scene looks for a current album as it starts and then opens it in place of the list.
    CharaAlbum::Make(1);
    AlbumScene* scene = BuildScene();
    ASSERT_NE(Album::CurrentAlbum(), nullptr);
    EXPECT_FALSE(Album::CurrentAlbum()->IsClosed());
    EXPECT_EQ(scene->lb, nullptr);
    EXPECT_FALSE(scene->listParent->gameObject()->activeSelf());
}

TEST_F(AlbumSceneTest, TheViewersSwitchTurnsToTheAlbumsTabAndOpensIt) {
    Collect(1);
    AlbumScene* scene = BuildScene();
    // The scene has put its own function in this static hook; it picks the tab by the kind of
    // album, then opens the album with the list hidden.
    Album::changeAlbum(LabelAlbum::Make(3));
    Frame();
    EXPECT_TRUE(scene->labelToggle->isOn());
    EXPECT_FALSE(scene->charaToggle->isOn());
    EXPECT_FALSE(scene->listParent->gameObject()->activeSelf());
    ASSERT_NE(Album::CurrentAlbum(), nullptr);
    EXPECT_EQ(Album::CurrentAlbum()->AlbumId(), 3);
    EXPECT_EQ(scene->lb->dataCount(), 10) << "the label list behind the album";

    Album::changeAlbum(CharaAlbum::Make(1));
    Frame();
    EXPECT_TRUE(scene->charaToggle->isOn());
    EXPECT_TRUE(Album::CurrentAlbum()->IsCharaAlbum());
    EXPECT_EQ(scene->lb->dataCount(), 2);
}

TEST_F(AlbumSceneTest, TheBackKeyUndoesOneStepAtATimeThenLeavesForTheGarden) {
    AlbumViewsInstall::Register();
    // The empty builder is enough for the load of the garden to finish at the end.
    engine::SceneManager::Register(StagioScene::Garden, {});
    Collect(1);
    AddPhotos(1, 2);
    AlbumScene* scene = BuildScene();
    std::vector<AlbumSelectContent*> rows = scene->listParent->GetComponentsInChildren<AlbumSelectContent>(false);
    ASSERT_EQ(rows.size(), 2u);
    // Row 0 is the free album, row 1 is kind 1.
    rows[1]->Select();
    Frame();
    auto* album = dynamic_cast<CharaAlbum*>(Album::CurrentAlbum());
    ASSERT_NE(album, nullptr);
    EXPECT_FALSE(scene->listParent->gameObject()->activeSelf());
    album->StartSelectMode();
    Frame();
    PhotoContent* cell = album->CellOf(0);
    ASSERT_NE(cell, nullptr);
    ASSERT_NE(PhotoViewer::Open(*cell), nullptr);
    Frame();

    // Viewer, select mode and album are stacked here; each Back takes off the top one and must
    // leave the others.
    scene->Back();  // the viewer
    Frame();
    EXPECT_EQ(PanelBuilder::NewestPanel(), nullptr);
    ASSERT_FALSE(album->IsClosed());
    EXPECT_TRUE(album->InMode());

    scene->Back();  // the select mode
    Frame();
    ASSERT_FALSE(album->IsClosed());
    EXPECT_FALSE(album->InMode());
    EXPECT_FALSE(scene->listParent->gameObject()->activeSelf()) << "the album still stands in place of the list";

    scene->Back();  // the album
    Frame();
    // A closed album may be gone or may still be the current one with IsClosed set; the check
    // takes either.
    EXPECT_TRUE(Album::CurrentAlbum() == nullptr || Album::CurrentAlbum()->IsClosed());
    EXPECT_TRUE(scene->listParent->gameObject()->activeSelf());
    // Closing the album must not also start leaving the scene.
    EXPECT_FALSE(SceneLoader::isLoading());

    scene->Back();  // the scene
    EXPECT_TRUE(SceneLoader::isLoading());
    // The load takes some frames. The limit of 60 makes one that never ends fail the check below
    // instead of hanging the test.
    for (int i = 0; i < 60 && SceneLoader::isLoading(); ++i) Frame();
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name, StagioScene::Garden);
}

TEST_F(AlbumSceneTest, TheBackKeyBelongsToTheWebViewWhileItShows) {
    AlbumScene* scene = BuildScene();
    FirstRow(scene)->Select();
    Frame();
    ASSERT_NE(Album::CurrentAlbum(), nullptr);
    bool web = true;
    // The lambda reads web through a reference, so changing the variable later changes the answer
    // without setting the hook again.
    MenuEnvironment::isWebShowing = [&web] { return web; };
    // The key goes through the input rather than by a call of Back, so that isWebShowing is asked
    // on the way. The same press is sent twice; only the answer differs.
    pointers->Type("", true);
    Frame();
    EXPECT_FALSE(Album::CurrentAlbum()->IsClosed());
    web = false;
    pointers->Type("", true);
    Frame();
    EXPECT_TRUE(Album::CurrentAlbum() == nullptr || Album::CurrentAlbum()->IsClosed());
    EXPECT_TRUE(scene->listParent->gameObject()->activeSelf());
}

TEST_F(AlbumSceneTest, AnAlbumOpenedFromThePictureBookGoesBackToTheBook) {
    AlbumViewsInstall::Register();
    engine::SceneManager::Register(StagioScene::Illustration, {});
    engine::SceneManager::Register(StagioScene::Album, &AlbumSceneBuilder::Build);
    const auto loaded = [](const char* name) {
        // Both conditions are needed: right after LoadScene the old scene may still be the active
        // one, and the new one may be active before the loader is done.
        for (int i = 0; i < 60 && (SceneLoader::isLoading() || engine::SceneManager::GetActiveScene().name != name); ++i)
            Frame();
        return engine::SceneManager::GetActiveScene().name == name && !SceneLoader::isLoading();
    };
    Collect(1);
    SceneLoader::LoadScene(StagioScene::Illustration);
    ASSERT_TRUE(loaded(StagioScene::Illustration));
    IllustrationScene::DetailData(HedgehogOds::GetData(1));
    // Made before the load, so the album scene opens this view alone, without a list.
    CharaAlbum::Make(1);
    SceneLoader::LoadScene(StagioScene::Album);
    ASSERT_TRUE(loaded(StagioScene::Album));
    auto* scene = engine::Object::FindObjectOfType<AlbumScene>();
    ASSERT_NE(scene, nullptr);

    // One Back is enough here, whereas an album opened from the list first returns to that list.
    scene->Back();
    EXPECT_TRUE(loaded(StagioScene::Illustration)) << "back to the book, not the list";
}

TEST_F(AlbumSceneTest, TheSceneConnectsTheViewersSwitchWhileItLives) {
    AlbumScene* scene = BuildScene();
    // The hook is static and outlives the scene, so the scene must clear it; otherwise a later
    // switch would call into a destroyed object.
    EXPECT_TRUE(Album::changeAlbum);
    CharaAlbum::Make(Free)->Open();
    engine::Object::Destroy(scene->gameObject());
    Frame();
    EXPECT_FALSE(Album::changeAlbum);
    EXPECT_TRUE(Album::CurrentAlbum() == nullptr || Album::CurrentAlbum()->IsClosed()) << "the open view closes";
}

}  // namespace
}  // namespace LocalApplication::album_scene_test
