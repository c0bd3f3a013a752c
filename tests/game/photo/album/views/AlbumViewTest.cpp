// The album views: the page indicator, the page purchase rule and the
// purchase itself, select-mode move and delete, swap mode and the back key
// in a mode.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "AlbumViewsWorld.h"
#include "engine/ui/Text.h"
#include "game/core/GameConst.h"
#include "game/photo/album/AlbumLabel.h"
#include "game/ui/windows/DialogBuilder.h"

namespace LocalApplication::album_views_test {
namespace {

// Works on live views over the save and album file that AlbumViewsWorld sets up. A typical test
// adds photos, makes a view, opens it with Opened so its cells get laid out, then presses buttons
// or selects cells. Outcomes are read back from AlbumManager, the save, the newest panel and the
// cells of the current album. The open album, the album lists and the row and cell actions are
// shared static state, so loops that open a view per case empty the album first and close the view
// before the next round.
constexpr int Free = GameConst::FreeAlbumId;

class AlbumViewTest : public AlbumViewsWorld {};

TEST_F(AlbumViewTest, ThePageIndicatorCountsPagesOfSixAndStartsAtOne) {
    struct Case {
        int photos;
        const char* shown;
    };
    // Pages round up: 7 photos need a second page, 12 fill two exactly, and an empty album still
    // counts as one page, not zero.
    for (const Case& c : {Case{0, "01/01\nページ"}, Case{7, "01/02\nページ"}, Case{12, "01/02\nページ"}}) {
        SCOPED_TRACE(c.photos);
        // Empties the album left by the previous case; otherwise the 7 photos of the second case
        // would add to the 12 of the third.
        Albums()->Delete(true);
        AddPhotos(Free, c.photos);
        auto view = Opened(CharaAlbum::Make(Free));
        ASSERT_NE(view->pageText(), nullptr);
        EXPECT_EQ(view->pageText()->text(), c.shown);
        // The largest case is 12, so the cap does not lower a count here: 0, 7 and 12 cells are
        // expected.
        EXPECT_EQ(static_cast<int>(Cells().size()), std::min(c.photos, 12));
        view->Close();
        Frame();
    }
}

TEST_F(AlbumViewTest, ThePurchaseIsOfferedOnlyWhereAPageCanBeAdded) {
    Collect(Kind);
    struct Case {
        const char* name;
        int albumId, capacity, records;
        bool shown;
    };
    // The offer depends on the free slots being fewer than one page of six: 18 - 13 = 5 offers it,
    // 18 - 12 = 6 does not. At capacity 60 it stays hidden although 60 - 58 leaves two. Kind 2 was
    // not collected, so it has no record and is refused with the same numbers that pass for Kind.
    const Case cases[] = {
        {"five slots left", Kind, 18, 13, true},    {"six slots left", Kind, 18, 12, false},
        {"full", Kind, 18, 18, true},               {"the most", Kind, 60, 58, false},
        {"free album", Free, 18, 13, true},         {"kind without record", 2, 18, 13, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CharaAlbum::ShowsPurchase(c.albumId, c.capacity, c.records), c.shown);
    }
    // The open view asks the save: 13 of 18 shows the button, 12 does not.
    AddPhotos(Kind, 12);
    auto view = Opened(CharaAlbum::Make(Kind));
    EXPECT_EQ(view->addButton(), nullptr);
    view->Close();
    AddPhotos(Kind, 1);
    // A second view is made after the thirteenth photo, when 18 - 13 = 5 slots remain.
    view = Opened(CharaAlbum::Make(Kind));
    EXPECT_NE(view->addButton(), nullptr);
}

TEST_F(AlbumViewTest, APageCostsTenGoldPetalsAndNineAreTooFew) {
    Collect(Kind);
    struct Case {
        int gold;
        int goldAfter, capacityAfter;
        const char* message;
        bool buttonKept;
    };
    // With 10 gold the purchase leaves 10 - 10 = 0 and raises the capacity by one page, 18 + 6 =
    // 24. With 9 nothing is taken and the capacity stays at 18.
    for (const Case& c : {Case{10, 0, 24, "保存できる写真の枚数が増えました！", false},
                          Case{9, 9, 18, "金の花びらが足りません", true}}) {
        SCOPED_TRACE(c.gold);
        Albums()->Delete(true);
        Save()->GetCollectionData(Kind);
        // The first case raises the capacity to 24, so it is set back. With 24, the 13 photos
        // would leave 11 slots, no button would be offered and Press would fail. Find's result is
        // used unchecked, which relies on the record that Collect made.
        Save()->Data()->CollectionData.Find(Kind)->get()->AlbumCapacity = 18;
        Save()->SetGold(c.gold, false);
        AddPhotos(Kind, 13);
        auto view = Opened(CharaAlbum::Make(Kind));
        Press(view->root(), "album_plus");
        // The money frames stand beside the dialog while it is open.
        EXPECT_NE(Named(view->root(), "MoneyFrames"), nullptr);
        // Button 0 is YES here; the same index further down dismisses the message that follows.
        PressDialog(0);
        EXPECT_EQ(Save()->GetGold(), c.goldAfter);
        EXPECT_EQ(Save()->GetAlbumCapacity(Kind), c.capacityAfter);
        EXPECT_EQ(PanelText(), c.message);
        // After the purchase 24 - 13 = 11 slots are free, so the button goes. After a refusal five
        // remain and it stays.
        EXPECT_EQ(view->addButton() != nullptr, c.buttonKept);
        PressDialog(0);
        EXPECT_EQ(PanelBuilder::NewestPanel(), nullptr);
        view->Close();
        Frame();
    }
}

TEST_F(AlbumViewTest, SelectModeMovesTheChosenPhotosInTheirOldOrder) {
    Collect(Kind);
    const auto photos = AddPhotos(Kind, 12);
    const auto freePhotos = AddPhotos(Free, 2);
    auto view = Opened(CharaAlbum::Make(Kind));
    view->StartSelectMode();
    ASSERT_TRUE(view->InMode());
    // Chosen out of order on purpose, so that press order and album order can be told apart below.
    for (int index : {5, 2, 9}) {
        PhotoContent* cell = Cell(index);
        ASSERT_NE(cell, nullptr) << index;
        cell->Select();
    }
    Frame();
    // The selection keeps the order of the presses; the move further down does not use that order.
    EXPECT_EQ(*view->selectingIndices(), (std::vector<int>{5, 2, 9}));
    EXPECT_TRUE(Cell(2)->Selecting());
    EXPECT_FALSE(Cell(3)->Selecting());

    // The three photos leave the creature album and are appended to the free album in album order,
    // 2, 5, 9, behind the two already there. That makes 2 + 3 = 5, with the newcomers in slots 2
    // to 4.
    ASSERT_TRUE(view->MoveSelectionTo(Free));
    EXPECT_EQ(Order(Kind, photos), (std::vector<int>{0, 1, 3, 4, 6, 7, 8, 10, 11}));
    const auto& free = Albums()->GetCharaAlbum(Free);
    ASSERT_EQ(free.size(), 5u);
    EXPECT_EQ(free[2]->shotTime, photos[2]->shotTime);
    EXPECT_EQ(free[3]->shotTime, photos[5]->shotTime);
    EXPECT_EQ(free[4]->shotTime, photos[9]->shotTime);
    EXPECT_EQ(free[0]->shotTime, freePhotos[0]->shotTime);
    // 12 - 3 = 9 photos still need two pages, so the total does not change.
    EXPECT_EQ(view->pageText()->text(), "01/02\nページ");
}

TEST_F(AlbumViewTest, TheAlbumChoiceWindowMovesOrRefusesAndGivesTheRowsTheirTapBack) {
    Collect(Kind);
    Collect(2);
    struct Case {
        const char* name;
        int target, targetPhotos;
        const char* message;
        int left;
    };
    // Two of three photos are chosen. The free album takes both and leaves 3 - 2 = 1. The other
    // target is filled to one below its capacity, so it has room for one photo but not two, and
    // all three stay.
    const Case cases[] = {
        {"into the free album", Free, 0, "写真をフリーアルバムへ\nいどうさせました", 1},
        {"into a full album", 2, GameConst::DefaultAlbumCapacity - 1, "いどう先のアルバムがいっぱいなので\nいどうできませんでした", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Albums()->Delete(true);
        AddPhotos(Kind, 3);
        AddPhotos(c.target, c.targetPhotos);
        auto view = Opened(CharaAlbum::Make(Kind));
        view->StartSelectMode();
        Cell(0)->Select();
        Cell(2)->Select();
        Press(view->root(), "photo_move");
        engine::GameObject* window = PanelBuilder::NewestPanel();
        ASSERT_NE(window, nullptr);
        AlbumSelectContent* row = nullptr;
        // The row is looked up by album id rather than by position, so the test does not depend on
        // how the window sorts its rows. Rows without a choice are skipped.
        for (AlbumSelectContent* each : window->GetComponentsInChildren<AlbumSelectContent>(false))
            if (each->choice() && each->choice()->AlbumId() == c.target) row = each;
        ASSERT_NE(row, nullptr);
        row->Select();
        Frames(3);
        EXPECT_EQ(PanelText(), c.message);
        // The mode ends on a refusal too, not just after a successful move.
        EXPECT_FALSE(view->InMode());
        EXPECT_EQ(static_cast<int>(Albums()->GetCharaAlbum(Kind).size()), c.left);
        PressDialog(0);
        EXPECT_EQ(PanelBuilder::NewestPanel(), nullptr);
        // The action is static and shared by the rows of any list, so one left behind by the
        // window would answer taps on rows elsewhere.
        EXPECT_EQ(AlbumSelectContent::clickAction, nullptr);
        view->Close();
        Frame();
    }
}

TEST_F(AlbumViewTest, AMoveIntoAnAlbumWithoutRoomMovesNothing) {
    Collect(Kind);
    const auto photos = AddPhotos(Kind, 3);
    // Leaves one free slot for two chosen photos. The move is all or nothing: the first photo must
    // not go over although it would fit.
    AddPhotos(Free, GameConst::DefaultFreeAlbumCapacity - 1);
    auto view = Opened(CharaAlbum::Make(Kind));
    view->StartSelectMode();
    Cell(0)->Select();
    Cell(1)->Select();
    EXPECT_FALSE(view->MoveSelectionTo(Free));
    EXPECT_EQ(Order(Kind, photos), (std::vector<int>{0, 1, 2}));
}

TEST_F(AlbumViewTest, SelectModeDeletesExactlyTheChosenPhotosAndTheFavouriteFollows) {
    Collect(Kind);
    struct Case {
        int favourite, after;  // -1: none
    };
    // The favourite is kept as an index, so deletions below it shift it. With 2, 5 and 9 deleted,
    // favourite 7 has two gone below it and becomes 7 - 2 = 5. Favourite 5 is itself deleted and
    // leaves none, and 0 has nothing below it and stays.
    for (const Case& c : {Case{7, 5}, Case{5, -1}, Case{0, 0}}) {
        SCOPED_TRACE(c.favourite);
        Albums()->Delete(true);
        const auto photos = AddPhotos(Kind, 12);
        Albums()->ChangeBestShot(Kind, c.favourite, true);
        auto view = Opened(CharaAlbum::Make(Kind));
        view->StartSelectMode();
        for (int index : {2, 5, 9}) Cell(index)->Select();
        Press(view->root(), "photo_delete");
        EXPECT_EQ(PanelText(), "本当にさくじょしますか?");
        PressDialog(DialogBuilder::YES);
        EXPECT_FALSE(view->InMode());
        EXPECT_EQ(Order(Kind, photos), (std::vector<int>{0, 1, 3, 4, 6, 7, 8, 10, 11}));
        // Checks all nine remaining positions; an expected -1 matches no index, so then none may
        // be the favourite.
        for (int i = 0; i < 9; ++i) EXPECT_EQ(Albums()->IsBestShot(Kind, i), i == c.after) << i;
        // The shared pointers in photos keep the deleted records readable, so their stored
        // pictures can still be looked up here.
        for (int index : {2, 5, 9}) EXPECT_FALSE(PhotoRecord::exists(*photos[static_cast<std::size_t>(index)]));
        view->Close();
        Frame();
    }
}

TEST_F(AlbumViewTest, DeleteOrMoveWithNothingChosenOnlyEndsTheMode) {
    Collect(Kind);
    AddPhotos(Kind, 3);
    auto view = Opened(CharaAlbum::Make(Kind));
    // Both rounds use the same view, which also shows that the mode can be started again after
    // ending this way. No question is asked and the three photos stay.
    for (const char* button : {"photo_delete", "photo_move"}) {
        SCOPED_TRACE(button);
        view->StartSelectMode();
        Press(view->root(), button);
        EXPECT_FALSE(view->InMode());
        EXPECT_EQ(PanelBuilder::NewestPanel(), nullptr);
        EXPECT_EQ(Albums()->GetCharaAlbum(Kind).size(), 3u);
    }
}

TEST_F(AlbumViewTest, SwapExchangesTwoPhotosAndTheSamePhotoTwiceChangesNothing) {
    Collect(Kind);
    const auto photos = AddPhotos(Kind, 4);
    auto view = Opened(CharaAlbum::Make(Kind));
    // Clears the dirty mark that adding the photos may have left, so that a mark seen later can
    // come from nothing but the swap.
    Albums()->SetDoSave(false);

    view->StartSwapMode();
    Cell(1)->Select();
    Frame();
    EXPECT_TRUE(Cell(1)->Selecting());
    // Choosing the same cell again completes the pair: the mode ends and its action is released,
    // but the order is untouched and nothing is marked for saving.
    Cell(1)->Select();
    EXPECT_FALSE(view->InMode());
    EXPECT_EQ(PhotoContent::selectAction, nullptr);
    EXPECT_EQ(Order(Kind, photos), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_FALSE(Albums()->doSave());
    // The cell's selected look is read after a frame, as it was when the mark appeared.
    Frame();
    EXPECT_FALSE(Cell(1)->Selecting());

    view->StartSwapMode();
    Cell(0)->Select();
    Cell(3)->Select();
    EXPECT_FALSE(view->InMode());
    // Positions 0 and 3 trade places while 1 and 2 keep theirs.
    EXPECT_EQ(Order(Kind, photos), (std::vector<int>{3, 1, 2, 0}));
    // Both cells show their new photos at once.
    EXPECT_EQ(Cell(0)->photoData->shotTime, photos[3]->shotTime);
    EXPECT_EQ(Cell(3)->photoData->shotTime, photos[0]->shotTime);
}

TEST_F(AlbumViewTest, TheBackKeyLeavesAModeBeforeItClosesTheView) {
    Collect(Kind);
    AddPhotos(Kind, 2);
    auto view = Opened(CharaAlbum::Make(Kind));
    view->StartSelectMode();
    // The mode button is hidden while a mode runs and comes back when the first Back ends it.
    EXPECT_EQ(view->modeButton()->activeSelf(), false);
    view->Back();
    EXPECT_FALSE(view->InMode());
    EXPECT_FALSE(view->IsClosed());
    EXPECT_TRUE(view->modeButton()->activeSelf());
    view->Back();
    EXPECT_TRUE(view->IsClosed());
    EXPECT_EQ(Album::CurrentAlbum(), nullptr);
}

TEST_F(AlbumViewTest, MakingAViewClosesTheOpenOne) {
    Collect(Kind);
    AddPhotos(Kind, 2);
    auto first = Opened(CharaAlbum::Make(Kind));
    // The second view is made but not opened; making it is enough to close the first and become
    // the current album. The pointer held in first keeps the closed view alive for the checks
    // below.
    auto second = LabelAlbum::Make(0);
    EXPECT_TRUE(first->IsClosed());
    EXPECT_EQ(Album::CurrentAlbum(), second.get());
    EXPECT_EQ(first->Item(0), nullptr);
}

TEST_F(AlbumViewTest, ALabelAlbumGathersItsPhotosUnderAPlateThatNamesTheLabel) {
    Collect(Kind);
    AddPhotos(Kind, 2);
    AddPhotos(Free, 1);
    // Label 3 goes to the second creature photo and the free photo, so the label album draws from
    // two albums. The unlabelled creature photo stays out, which gives two cells.
    Albums()->SetLabel(Kind, 1, 3, true);
    Albums()->SetLabel(Free, 0, 3, true);
    auto view = Opened(LabelAlbum::Make(3));
    EXPECT_EQ(Cells().size(), 2u);
    // The plate is recognised by its sprite; if several images showed that sprite, the last one
    // would be used.
    engine::GameObject* plate = nullptr;
    for (engine::Image* image : view->root()->GetComponentsInChildren<engine::Image>(false))
        if (image->sprite() && image->sprite()->name() == "album_list_2") plate = image->gameObject();
    ASSERT_NE(plate, nullptr);
    auto* name = plate->GetComponentInChildren<engine::Text>();
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->text(), std::string(*AlbumLabel::PresetName(3)));
    // The name lies on the plate, not beside it.
    const engine::Rect outer = ScreenRect(plate), inner = ScreenRect(name->gameObject());
    EXPECT_GE(inner.xMin(), outer.xMin());
    EXPECT_LE(inner.xMax(), outer.xMax());
    EXPECT_GE(inner.yMin(), outer.yMin());
    EXPECT_LE(inner.yMax(), outer.yMax());
}

TEST_F(AlbumViewTest, AMissingPngLeavesTheGridAtOpeningButNotAfterReorganising) {
    Collect(Kind);
    const auto photos = AddPhotos(Kind, 3);
    // Removes the picture file while its record stays in the album.
    std::filesystem::remove(PhotoRecord::filePath(*photos[1]));
    auto view = Opened(CharaAlbum::Make(Kind));
    std::vector<int> shown;
    for (PhotoContent* cell : Cells()) shown.push_back(cell->index());
    // Sorted because what matters is which photos have cells, not the order in which Cells returns
    // them.
    std::sort(shown.begin(), shown.end());
    EXPECT_EQ(shown, (std::vector<int>{0, 2}));
    // Reorganising gives the record without a file its cell back, so the count is three again.
    view->OrganizeList();
    Frame();
    EXPECT_EQ(Cells().size(), 3u);
}

}  // namespace
}  // namespace LocalApplication::album_views_test
