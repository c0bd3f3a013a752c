// The album cells and the photo viewer: pin colours, the new mark shown once
// on screen, the favourite pressed twice, the label album's viewer, the
// label choice, and photos whose picture cannot be shown.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "AlbumViewsWorld.h"
#include "engine/ui/RawImage.h"
#include "game/core/GameConst.h"
#include "game/photo/album/AlbumLabel.h"
#include "game/photo/album/LabelColorList.h"
#include "game/ui/windows/DialogBuilder.h"

namespace LocalApplication::album_views_test {
namespace {

// Checks what a photo's cell and its viewer show and how presses in the viewer reach AlbumManager.
// Tests reach cells through the current album, so several drop the pointer that Opened returns.
// View taps a cell and hands back the newest panel, whose buttons are then found by sprite name.
// Because the newest panel is a shared notion, loops destroy the viewer and run a frame before
// they open another.
constexpr int Free = GameConst::FreeAlbumId;

class PhotoContentTest : public AlbumViewsWorld {
protected:
    // The open viewer's panel, after a tap on the cell.
    engine::GameObject* View(int index) {
        PhotoContent* cell = Cell(index);
        EXPECT_NE(cell, nullptr) << index;
        // EXPECT_NE does not stop the function, and ASSERT_NE cannot be used in one that returns a
        // value, so the null cell is handled by hand.
        if (!cell) return nullptr;
        Tap(cell->gameObject());
        Frames(2);
        return PanelBuilder::NewestPanel();
    }
    static bool Grey(const engine::Image* image) {
        return image && !image->sprite() && engine::Color32(image->color()) == LabelColorList::DisableColor;
    }
};

TEST_F(PhotoContentTest, PinColoursRepeatEverySixCells) {
    const engine::Color32 expected[] = {{253, 127, 112, 255}, {152, 221, 129, 255}, {175, 164, 245, 255},
                                        {255, 249, 124, 255}, {255, 186, 217, 255}, {128, 224, 214, 255}};
    // The colour depends on the index modulo six: index 7 takes entry 1, the same as index 1.
    for (int index = 0; index < 12; ++index) EXPECT_EQ(PhotoContent::PinColor(index), expected[index % 6]) << index;
    Collect(Kind);
    AddPhotos(Kind, 7);
    Opened(CharaAlbum::Make(Kind));
    ASSERT_NE(Cell(6), nullptr);
    // Index 6 is the first cell of the second page and wears the colour of index 0.
    EXPECT_EQ(engine::Color32(Cell(6)->pin->color()), engine::Color32(Cell(0)->pin->color()));
}

TEST_F(PhotoContentTest, ANewPhotoWearsItsMarkOnlyOnceItIsOnScreen) {
    Collect(Kind);
    const auto photos = AddPhotos(Kind, 7);
    auto view = Opened(CharaAlbum::Make(Kind));
    // The first page is on screen, the seventh photo waits on the second.
    EXPECT_TRUE(Cell(0)->ShowsNew());
    // Being shown clears the flag in the record at once, while the cell keeps its mark until it is
    // bound again. So the cell shows the mark and its record is no longer new.
    for (int i = 0; i < 6; ++i) EXPECT_FALSE(photos[static_cast<std::size_t>(i)]->IsNew) << i;
    EXPECT_TRUE(photos[6]->IsNew);
    EXPECT_FALSE(Cell(6)->ShowsNew());
    // The seventh photo alone keeps this true, as its page has not been on screen.
    EXPECT_TRUE(Albums()->HaveNew());

    Press(view->list(), "right");
    // Gives the page turn time to finish before the page number and the marks are read.
    Frames(30);
    EXPECT_EQ(view->ShownPage(), 2);
    EXPECT_EQ(view->pageText()->text(), "02/02\nページ");
    EXPECT_TRUE(Cell(6)->ShowsNew());
    EXPECT_FALSE(Albums()->HaveNew());

    // Seen once: a new binding shows no mark.
    view->OrganizeList();
    Frames(2);
    // OrganizeList bound the cells again from records whose flags are now cleared, so the marks
    // are gone on both pages.
    for (PhotoContent* cell : Cells()) EXPECT_FALSE(cell->ShowsNew()) << cell->index();
}

TEST_F(PhotoContentTest, TheFavouritePressedTwiceLeavesNone) {
    Collect(Kind);
    AddPhotos(Kind, 3);
    Opened(CharaAlbum::Make(Kind));
    engine::GameObject* viewer = View(1);
    // The button's sprite tells its state, so the second press has to look for the other sprite.
    // Finding it also proves that the button changed.
    Press(viewer, "favorite_icon_off");
    EXPECT_TRUE(Albums()->IsBestShot(Kind, 1));
    EXPECT_TRUE(Cell(1)->ShowsBestShot());
    Press(viewer, "favorite_icon");
    EXPECT_FALSE(Albums()->IsBestShot(Kind, 1));
    EXPECT_NE(ButtonOf(viewer, "favorite_icon_off"), nullptr);
    EXPECT_FALSE(Cell(1)->ShowsBestShot());

    // Another photo made favourite elsewhere takes the mark within a frame.
    Albums()->ChangeBestShot(Kind, 1, true);
    // Brings the cell's mark up to date by hand after the change made past the viewer. The next
    // change gets no such call, so the cell has to notice it by itself.
    Cell(1)->CheckBestShot();
    Albums()->ChangeBestShot(Kind, 2, true);
    Frame();
    EXPECT_FALSE(Cell(1)->ShowsBestShot());
}

TEST_F(PhotoContentTest, TheViewersButtonsFollowTheKindOfView) {
    Collect(Kind);
    AddPhotos(Kind, 1);
    AddPhotos(Free, 1);
    Albums()->SetLabel(Kind, 0, 3, true);
    std::shared_ptr<Album> switched;
    // Stands in for the scene: the requested album is kept for inspection instead of being opened.
    // It refers to a local variable, so it must not be called once the test body has ended;
    // TearDown clears it through Reset.
    Album::changeAlbum = [&](std::shared_ptr<Album> album) { switched = std::move(album); };
    const char* editing[] = {"photo_delete", "photo_move", "album_regist"};
    struct Case {
        const char* name;
        std::function<std::shared_ptr<Album>()> make;
        bool edits, favourite;
    };
    // The label album gathers photos that belong to other albums, so its viewer offers the way to
    // the photo's own album in place of the editing buttons. The free album can be edited but has
    // no favourite.
    const Case cases[] = {
        {"creature", [] { return CharaAlbum::Make(Kind); }, true, true},
        {"free", [] { return CharaAlbum::Make(Free); }, true, false},
        {"label", [] { return LabelAlbum::Make(3); }, false, false},
    };
    // The label case has to come last: its view is left open and the check after the loop uses it.
    // The earlier views are closed when the next one is made.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto view = Opened(c.make());
        engine::GameObject* viewer = View(0);
        ASSERT_NE(viewer, nullptr);
        for (const char* sprite : editing) EXPECT_EQ(ButtonOf(viewer, sprite) != nullptr, c.edits) << sprite;
        EXPECT_EQ(ButtonOf(viewer, "favorite_icon_off") != nullptr, c.favourite);
        EXPECT_EQ(ButtonOf(viewer, "icon_albamheidou") != nullptr, !c.edits);
        EXPECT_NE(ButtonOf(viewer, "snsicon_tate"), nullptr);
        // Removes the viewer so that the next case does not find it as the newest panel.
        engine::Object::Destroy(viewer);
        Frame();
    }
    // The label album's creature button opens the photo's own album.
    engine::GameObject* viewer = View(0);
    Press(viewer, "icon_albamheidou");
    ASSERT_NE(switched, nullptr);
    EXPECT_TRUE(switched->IsCharaAlbum());
    EXPECT_EQ(switched->AlbumId(), Kind);
    // Switching albums closes the viewer as well.
    EXPECT_EQ(PanelBuilder::NewestPanel(), nullptr);
}

TEST_F(PhotoContentTest, TheLabelChoiceStoresWhatDiffersAndThePlateFollows) {
    Collect(Kind);
    AddPhotos(Kind, 1);
    Opened(CharaAlbum::Make(Kind));
    // Held in memory, so the dirty mark stays to be read.
    Albums()->SetEnabled(false);
    struct Case {
        int choose;  // row: 0 the no-label entry, n + 1 label n
        int stored;
        bool plate;
    };
    // Row 0 is the entry without a label, so label 3 is on row 3 + 1 = 4. The last case goes back
    // to row 0 to show that a label can be taken off again and its plate disappears.
    for (const Case& c : {Case{0, -1, false}, Case{4, 3, true}, Case{0, -1, false}}) {
        SCOPED_TRACE(c.choose);
        engine::GameObject* viewer = View(0);
        Press(viewer, "album_regist");
        engine::GameObject* window = PanelBuilder::NewestPanel();
        ASSERT_NE(window, nullptr);
        std::vector<AlbumSelectContent*> rows = window->GetComponentsInChildren<AlbumSelectContent>(false);
        ASSERT_GT(static_cast<int>(rows.size()), c.choose);
        // Cleared just before the choice, so the mark read after confirming belongs to this choice
        // and not to an earlier case.
        Albums()->SetDoSave(false);
        rows[static_cast<std::size_t>(c.choose)]->Select();
        Frame();
        // The check mark sits on the chosen row.
        engine::GameObject* check = Named(window, "ChoiceMark");
        ASSERT_NE(check, nullptr);
        EXPECT_TRUE(check->activeSelf());
        // The mark is found under its row by parent, so choosing moves it within the hierarchy.
        EXPECT_EQ(check->transform()->parent(), rows[static_cast<std::size_t>(c.choose)]->transform());
        Press(window, "icon_kettei");
        EXPECT_TRUE(Albums()->doSave());
        EXPECT_EQ(Albums()->GetCharaAlbum(Kind)[0]->LabelId, c.stored);
        EXPECT_EQ(Shows(Cell(0)->labelFrame.get()), c.plate);
        // The label window is gone after confirming, which makes the viewer the newest panel
        // again; it is removed so the next case opens its own.
        engine::Object::Destroy(PanelBuilder::NewestPanel());
        Frame();
    }
    EXPECT_EQ(AlbumSelectContent::clickAction, nullptr);

    // With a label, the viewer's label button opens that label's album.
    Albums()->SetLabel(Kind, 0, 3, true);
    // The label was set directly in the manager, so the cell is told to read it again before the
    // viewer opens.
    Cell(0)->Refresh();
    std::shared_ptr<Album> switched;
    Album::changeAlbum = [&](std::shared_ptr<Album> album) { switched = std::move(album); };
    engine::GameObject* viewer = View(0);
    // The viewer's label parts are reached through the cell that opened it.
    ASSERT_NE(Cell(0)->detailLabelFrame.get(), nullptr);
    EXPECT_TRUE(Shows(Cell(0)->detailLabelFrame.get()));
    ASSERT_NE(Cell(0)->detailLabelText.get(), nullptr);
    EXPECT_EQ(Cell(0)->detailLabelText->text(), std::string(*AlbumLabel::PresetName(3)));
    Press(viewer, "album_list_2");
    ASSERT_NE(switched, nullptr);
    EXPECT_FALSE(switched->IsCharaAlbum());
    EXPECT_EQ(switched->AlbumId(), 3);
}

TEST_F(PhotoContentTest, PicturesThatCannotBeShownAreGreyAndCanStillBeDeleted) {
    Collect(Kind);
    const auto photos = AddPhotos(Kind, 4);
    // Drops pictures held in memory, so the altered files below are what gets read.
    PhotoCache::Clear();
    Damage(*photos[0]);
    Oversize(*photos[1]);
    std::filesystem::remove(PhotoRecord::filePath(*photos[2]));
    auto view = Opened(CharaAlbum::Make(Kind));
    // At opening, a photo whose file is missing gets no cell. Reorganising gives it one, without
    // which Cell(2) would be null.
    view->OrganizeList();
    Frames(2);
    for (int index : {0, 1, 2}) {
        SCOPED_TRACE(index);
        ASSERT_NE(Cell(index), nullptr);
        EXPECT_TRUE(Grey(Cell(index)->thumbnailImage.get()));
        engine::GameObject* viewer = View(index);
        ASSERT_NE(viewer, nullptr);
        for (engine::RawImage* raw : viewer->GetComponentsInChildren<engine::RawImage>(false))
            EXPECT_EQ(raw->texture(), nullptr) << raw->gameObject()->name();
        // One grey image anywhere in the viewer is enough; the raw images above must carry no
        // texture.
        bool grey = false;
        for (engine::Image* image : viewer->GetComponentsInChildren<engine::Image>(false)) grey = grey || Grey(image);
        EXPECT_TRUE(grey);
        engine::Object::Destroy(viewer);
        Frame();
    }
    // The untouched fourth photo is the control: grey must come from the failed picture, not from
    // the reorganising.
    EXPECT_FALSE(Grey(Cell(3)->thumbnailImage.get()));

    // Delete from the viewer still works on the damaged one.
    engine::GameObject* viewer = View(0);
    Press(viewer, "photo_delete");
    PressDialog(DialogBuilder::YES);
    // 4 - 1 = 3 records remain, and the cells match them, so the photo with the missing file keeps
    // its cell after the deletion.
    EXPECT_EQ(Albums()->GetCharaAlbum(Kind).size(), 3u);
    EXPECT_FALSE(PhotoRecord::exists(*photos[0]));
    EXPECT_EQ(Cells().size(), 3u);
}

}  // namespace
}  // namespace LocalApplication::album_views_test
