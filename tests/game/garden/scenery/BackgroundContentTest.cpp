/*
 * Checks how one list cell behaves for a background, wall, floor or garden part: what it draws,
 * what a tap does and what a purchase leaves in the save. Most tests write the state they need
 * into the fresh save, build cells with Cell, and call Select, Buy, BuyExpansion or the purchase
 * window directly. The outcome is then read from the save, from the cell's helper and from the
 * text of the newest dialog. The expansion flag is set first in most tests, because cells are
 * locked without it. Cells built in one test are siblings under the same list, so an action on one
 * can show in another.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "support/SilentWav.h"
#include "engine/core/GameObject.h"
#include "engine/device/Log.h"
#include "engine/core/Object.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "game/core/SoundManager.h"
#include "game/core/UtilScene.h"
#include "game/data/master/BackgroundOds.h"
#include "game/data/master/GardenPartsOds.h"
#include "game/garden/scenery/BackgroundContent.h"
#include "game/garden/scenery/BackgroundContentHelper.h"
#include "game/garden/scenery/BackgroundContentPrefab.h"
#include "game/garden/scenery/BackgroundPurchaseWindow.h"
#include "game/garden/scenery/IBackground.h"
#include "game/garden/scenery/SceneryWorld.h"
#include "game/menu/dialogs/PanelQueries.h"
#include "game/prefabs/UiPrefabParts.h"
#include "game/ui/windows/PanelBuilder.h"

namespace LocalApplication::scenerytest {
namespace {

using dialog_test::PanelQueries::Localized;

// Cells of the build's tables under one list parent on the main canvas, with
// a fresh save.
class BackgroundContentTest : public SceneryWorld {
protected:
    // The base fixture runs first, since it puts the bundles, the data folder and the camera in
    // place. The object tagged as main is created before the main canvas is requested, and the
    // list is hung under that canvas last.
    void SetUp() override {
        SceneryWorld::SetUp();
        engine::GameObject::Create("Main")->SetTag(Util::kMainTag);
        engine::GameObject* canvas = Util::GetMainCanvasObject(true);
        // A fatal failure here leaves SetUp early. GoogleTest then skips the test body but still
        // runs TearDown, so TearDown must not rely on list being set.
        ASSERT_NE(canvas, nullptr);
        // Sounds resolve to a generated silent WAV carrying the requested name, so code that plays
        // a clip needs no audio files. The source is installed before Init runs.
        SoundManager::SetClipSource({[] { return true; }, [](std::string_view name) {
                                         return engine::AudioClip::FromWav(std::string(name),
                                                                           testsupport::SilentWav(800));
                                     }});
        SoundManager::Instance()->Init();
        list = UiPrefabParts::Rect("List", canvas->transform())->gameObject();
        // These three are static and outlive a single test, so they are put back here to keep one
        // test's setting from reaching the next.
        BackgroundContent::doFade = false;
        BackgroundContent::comparer = nullptr;
        BackgroundContent::iconFunc = nullptr;
    }
    void TearDown() override {
        SoundManager::ResetClipSource();
        SceneryWorld::TearDown();
    }

    // Builds the prefab's objects under the list, adds the behaviour and binds it to the row, in
    // that order. The scene owns the result; the returned pointer is only borrowed and is valid as
    // long as the object lives.
    BackgroundContent* Cell(const IBackgroundOds* row) {
        engine::GameObject* made = BackgroundContentPrefab::Create(list->transform());
        auto* cell = made->AddComponent<BackgroundContent>();
        cell->Init(row);
        return cell;
    }
    static BackgroundContentHelper& View(BackgroundContent* cell) { return *cell->helper.get(); }
    static const BackgroundOds* Background(int id) { return BackgroundOds::GetData(id); }
    static void Expand() { save()->SetProgressFlag(GardenBackground::ExpandedFlag, true, false); }
    static std::string DialogText() { return dialog_test::PanelQueries::Text(); }
    // Destroys panels from the newest down until none is reported. The loop relies on NewestPanel
    // no longer returning a panel once Destroy was called on it; the frame afterwards lets the
    // deferred destruction finish.
    static void CloseDialogs() {
        while (engine::GameObject* panel = PanelBuilder::NewestPanel()) engine::Object::Destroy(panel);
        Frame();
    }

    engine::GameObject* list = nullptr;
};

// Follows one purchase through refusal and success. Background 0 carries the offer and stays
// tappable while locked; background 7 stands for the other rows, which are grey and dead until the
// flag is set.
TEST_F(BackgroundContentTest, BeforeTheExpansionOnlyTheDefaultCellOffersIt) {
    BackgroundContent* offer = Cell(Background(0));
    BackgroundContent* other = Cell(Background(7));
    EXPECT_TRUE(View(offer).isLock());
    EXPECT_TRUE(View(offer).buttonEnabled());
    EXPECT_EQ(View(offer).itemIconColor(), BackgroundContentHelper::white);
    ASSERT_NE(View(offer).itemSprite(), nullptr);
    EXPECT_EQ(View(offer).itemSprite()->name(), "bg_expand");
    EXPECT_TRUE(View(other).isLock());
    EXPECT_FALSE(View(other).buttonEnabled());
    EXPECT_EQ(View(other).itemIconColor(), BackgroundContentHelper::grey);
    EXPECT_FALSE(View(offer).isSelecting());

    offer->Select();
    const std::string question = Localized(BackgroundContent::kExpandQuestionText);
    // Rebuilds the expected question by cutting out the three characters of "{0}" and putting the
    // price, 30, in their place, so the check holds in whichever language the text is loaded.
    EXPECT_EQ(DialogText(), question.substr(0, question.find("{0}")) + "30" +
                                question.substr(question.find("{0}") + 3));
    CloseDialogs();

    // Too little gold: nothing changes.
    save()->SetGold(29, false);
    // Called directly, as the dialog's confirmation is not part of this test. 29 gold is one short
    // of the price of 30, the closest balance that must be refused.
    offer->BuyExpansion();
    EXPECT_EQ(DialogText(), Localized(BackgroundContent::kGoldShortText));
    EXPECT_FALSE(save()->IsProgressFlag(GardenBackground::ExpandedFlag));
    EXPECT_EQ(save()->GetGold(), 29);
    CloseDialogs();

    save()->SetGold(100, false);
    offer->BuyExpansion();
    EXPECT_TRUE(save()->IsProgressFlag(GardenBackground::ExpandedFlag));
    // 100 gold less the price of 30 leaves 70, which also shows that the refused attempt before it
    // charged nothing.
    EXPECT_EQ(save()->GetGold(), 70);
    // The siblings redraw unlocked at once: the other row is for sale now.
    EXPECT_FALSE(View(other).isLock());
    EXPECT_TRUE(View(other).buttonEnabled());
    EXPECT_TRUE(View(other).BuyIconEnabled());
    // The fresh save has background 0 in use, so once the lock is gone the former offer cell shows
    // as the chosen one.
    EXPECT_TRUE(View(offer).isSelecting());
}

TEST_F(BackgroundContentTest, TheChosenBackgroundOrWallStaysTappableForItsPartsOthersDoNot) {
    Expand();
    // The base fixture leaves the room number at -1. Wall and floor rows are compared with the
    // slots of a room, so room 0 is picked before their cells are built.
    HedgehogScene::roomNumber = 0;
    // Chosen and tappable are separate because they do not follow from each other: the garden and
    // wall in use are both, the floor and fence in use are chosen but dead, and the unowned fence
    // is tappable but not chosen.
    struct Case {
        const IBackgroundOds* row;
        bool chosen;
        bool tappable;
    };
    const Case cases[] = {
        {Background(0), true, true},                   // the garden in use: opens its parts
        {Background(1000), true, true},                // the room's wall (slot 0 reads 1000)
        {Background(2000), true, false},               // the floor in use
        {GardenPartsOds::GetData(0), true, false},     // the family's default fence
        {GardenPartsOds::GetData(1001), false, true},  // another fence, for sale
    };
    for (const Case& c : cases) {
        BackgroundContent* cell = Cell(c.row);
        EXPECT_EQ(View(cell).isSelecting(), c.chosen) << c.row->Id();
        EXPECT_EQ(View(cell).buttonEnabled(), c.tappable) << c.row->Id();
    }

    // A tap on the chosen background applies nothing and sells nothing.
    BackgroundContent* garden = Cell(Background(0));
    garden->Select();
    EXPECT_EQ(save()->GetBackground(), 0);
    EXPECT_EQ(PanelBuilder::NewestPanel(), nullptr);
}

TEST_F(BackgroundContentTest, AWallOfAnotherFamilyResetsTheRoomForThatFamily) {
    Expand();
    HedgehogScene::roomNumber = 0;
    // The arguments are room, slot and id. Slot 0 holds the floor, slot 1 the wall, and parts
    // start at slot 2. Both start values differ from 0, so a reset is visible.
    save()->SetRoomBackground(0, 0, 2000, false);
    save()->SetRoomBackground(0, 2, 10000, false);
    // Both walls are owned beforehand, so that Select applies them instead of offering them for
    // sale.
    save()->SetItem(Background(1001), 1, false);
    save()->SetItem(Background(1002), 1, false);

    // Same family: the floor and parts stay.
    Cell(Background(1001))->Select();
    EXPECT_EQ(save()->GetRoomBackground(0, 1), 1001);
    EXPECT_EQ(save()->GetRoomBackground(0, 0), 2000);
    EXPECT_EQ(save()->GetRoomBackground(0, 2), 10000);

    Cell(Background(1002))->Select();
    // A room without stored slots becomes an empty vector, which fails the comparison below
    // instead of throwing on an absent value.
    const std::vector<int> slots = save()->GetRoomData(0)->backgroundData.value_or(std::vector<int>{});
    // Floor and parts back to the family's defaults (0), one slot per part
    // type of family 2.
    EXPECT_EQ(slots, (std::vector<int>{0, 1002, 0, 0}));
}

// Zero and negative prices both mean that the row is not sold for that currency. 999 is the
// largest price without a separator; 12345 gets one before its last three digits.
TEST_F(BackgroundContentTest, PricesShowADashWhenNotSoldAndGroupThousands) {
    EXPECT_EQ(BackgroundContent::GetPriceString(0), "-");
    EXPECT_EQ(BackgroundContent::GetPriceString(-1), "-");
    EXPECT_EQ(BackgroundContent::GetPriceString(999), "999");
    EXPECT_EQ(BackgroundContent::GetPriceString(12345), "12,345");
}

// Buy on row 1900 must hand out 1001 and 1002 and leave the set itself unowned. Row 1101 is in the
// same family but not in the set, so it catches a grant that is too wide.
TEST_F(BackgroundContentTest, BuyingAPartSetGivesItsMembersNotTheSet) {
    Expand();
    const GardenPartsOds* set = GardenPartsOds::GetData(1900);
    ASSERT_NE(set, nullptr);
    ASSERT_TRUE(set->IsSet());
    Cell(set)->Buy();
    EXPECT_TRUE(save()->IsHaveItem(GardenPartsOds::GetData(1001)->ItemId(), 1));
    EXPECT_TRUE(save()->IsHaveItem(GardenPartsOds::GetData(1002)->ItemId(), 1));
    EXPECT_FALSE(save()->IsHaveItem(set->ItemId(), 1));
    // Default rows and other groups of the family stay as they were.
    EXPECT_FALSE(save()->IsHaveItem(GardenPartsOds::GetData(1101)->ItemId(), 1));
    EXPECT_EQ(DialogText(), Localized(BackgroundContent::kBoughtText));
}

TEST_F(BackgroundContentTest, ANewMarkWaitsUntilTheCellIsScrolledIntoView) {
    Expand();
    const BackgroundOds* row = Background(7);
    save()->SetItem(row, 1, false);
    ASSERT_TRUE(save()->IsNewItem(row));

    // A small viewport; the cell starts below it.
    auto* viewport = static_cast<engine::RectTransform*>(list->transform());
    // The list itself serves as the 200 by 200 viewport. At y = -1000 the cell lies far outside
    // it, and three frames give a wrong early reaction time to show.
    list->AddComponent<engine::RectMask2D>();
    viewport->SetSizeDelta({200.0f, 200.0f});
    BackgroundContent* cell = Cell(row);
    auto* rect = static_cast<engine::RectTransform*>(cell->transform());
    rect->SetAnchoredPosition({0.0f, -1000.0f});
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_TRUE(save()->IsNewItem(row));
    EXPECT_FALSE(View(cell).EnableNewIcon());

    rect->SetAnchoredPosition({0.0f, 0.0f});
    Frame();
    // Coming into view clears the mark in the save and shows the icon in the same frame. From then
    // on the icon is the cell's own state, since the save no longer calls the row new.
    EXPECT_FALSE(save()->IsNewItem(row));
    EXPECT_TRUE(View(cell).EnableNewIcon());

    rect->SetAnchoredPosition({0.0f, -1000.0f});
    Frame();
    EXPECT_FALSE(View(cell).EnableNewIcon());
    // Scrolling out again hides the icon and must leave no cancel source behind on the cell.
    EXPECT_EQ(cell->cancelSource, nullptr);
}

// The window is opened at 150 gold, but paying must judge the balance at the moment of payment.
// Both currencies are refused first, then gold succeeds.
TEST_F(BackgroundContentTest, PayingReadsTheBalanceAgainAndRefusesWhatItNoLongerCovers) {
    Expand();
    BackgroundContent* goldRow = Cell(Background(7));     // 100 gold
    BackgroundContent* silverRow = Cell(Background(1));   // 3,000 silver
    save()->SetGold(150, false);
    save()->SetSilver(5000, false);
    ASSERT_NE(BackgroundPurchaseWindow::Open(*goldRow), nullptr);
    CloseDialogs();

    // Spent elsewhere while the window stood open.
    save()->SetGold(60, false);
    EXPECT_FALSE(BackgroundPurchaseWindow::PayGold(*goldRow, nullptr));
    EXPECT_EQ(DialogText(), Localized(BackgroundContent::kGoldShortText));
    EXPECT_EQ(save()->GetGold(), 60);
    EXPECT_FALSE(save()->IsHaveItem(Background(7)->ItemId(), 1));
    CloseDialogs();

    // 2999 is one below the price of 3,000, so this pins the comparison at its edge.
    save()->SetSilver(2999, false);
    EXPECT_FALSE(BackgroundPurchaseWindow::PaySilver(*silverRow, nullptr));
    EXPECT_EQ(DialogText(), Localized(BackgroundContent::kSilverShortText));
    EXPECT_EQ(save()->GetSilver(), 2999);
    CloseDialogs();

    // Enough again: the current balance pays, not the one the window saw.
    save()->SetGold(120, false);
    EXPECT_TRUE(BackgroundPurchaseWindow::PayGold(*goldRow, nullptr));
    // 120 less 100 leaves 20. Paying from the 150 seen on opening would have left 50.
    EXPECT_EQ(save()->GetGold(), 20);
    EXPECT_TRUE(save()->IsHaveItem(Background(7)->ItemId(), 1));
    EXPECT_FALSE(View(goldRow).BuyIconEnabled());
}

TEST_F(BackgroundContentTest, AFailedRestyleIsLoggedWithItsRowAndTheCellStaysUsable) {
    // Stands in for scenery whose restyle fails. Change has to catch the exception itself; if it
    // escaped, the test would end here as failed.
    struct BrokenScenery : IBackground {
        void ChangeStyle() override { throw std::runtime_error("no sprite"); }
    } broken;
    Expand();
    BackgroundContent* cell = Cell(GardenPartsOds::GetData(1001));
    // Logging is switched on only around the call, and stderr is captured before Change so that
    // the message can be searched for the row's id and the exception's text.
    engine::Log::SetEnabled(true);
    testing::internal::CaptureStderr();
    cell->Change(&broken);
    const std::string log = testing::internal::GetCapturedStderr();
    engine::Log::SetEnabled(false);
    EXPECT_NE(log.find("1001"), std::string::npos) << log;
    EXPECT_NE(log.find("no sprite"), std::string::npos) << log;
    // Still bound and drawn.
    cell->Refresh();
    EXPECT_TRUE(View(cell).BuyIconEnabled());
}

}  // namespace
}  // namespace LocalApplication::scenerytest
