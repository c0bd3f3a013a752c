/*
 * Drives the gift wrapping panel through its tabs, cells and dialogs and checks the chosen rows,
 * the prices and the payment. A choice lives in four slots, in order: the wrapping row, the first
 * decoration, the second decoration and the background, with -1 for an empty slot. Taps change the
 * slots, the totals are summed from them, and CheckPrice either calls the naming callback at once
 * or opens the purchase window. The expected numbers are to be read against the tables of the
 * fixture.
 */
#include "game/share/send/wrapping/Wrapping.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WrappingWorld.h"

namespace LocalApplication::wrappingtest {
namespace {

TEST_F(WrappingTest, StartsWithTheFirstBackgroundAndListsTheOfferedStylesInStyleOrder) {
    EXPECT_EQ(Wrapping::Instance(), panel);
    EXPECT_EQ(Slots(), (std::vector<int>{-1, -1, -1, 30001}));
    // A gift made now still names its background.
    EXPECT_EQ(panel->WrappingIds(), (std::vector<int>{-1, -1, -1, 30001}));
    EXPECT_EQ(Listed(), (std::vector<std::string>{"-", "s0", "s1"}));
    EXPECT_TRUE(charaActive);
    ASSERT_EQ(panel->toggles.size(), 5u);
    for (int tab = 1; tab < 5; ++tab) EXPECT_FALSE(TabUsable(tab)) << tab;
    EXPECT_TRUE(CellOf("-")->checkShown());
    EXPECT_FALSE(CellOf("s1")->checkShown());

    // With the event open its style joins the list.
    eventOpen = true;
    // The list is rebuilt when its tab is shown, so the tab is opened again before the new style
    // is looked for.
    OpenTab(0);
    EXPECT_EQ(Listed(), (std::vector<std::string>{"-", "s0", "s1", "s2"}));
}

TEST_F(WrappingTest, AStyleFillsItsDecorationsWhichOtherRowsReplaceAndATapKeeps) {
    Style(1);
    // Style 1 takes its first row in each category: 1, 10003 and 20001. With the free background
    // that makes 10 + 4 + 1 + 0 = 15 gold and 100 + 40 + 10 + 0 = 150 silver.
    EXPECT_EQ(Slots(), (std::vector<int>{1, 10003, 20001, 30001}));
    EXPECT_FALSE(charaActive);
    EXPECT_TRUE(CellOf("s1")->checkShown());
    for (int tab = 1; tab < 5; ++tab) EXPECT_TRUE(TabUsable(tab)) << tab;
    EXPECT_EQ(panel->goldText->text(), "15");
    EXPECT_EQ(panel->silverText->text(), "150");

    OpenTab(2);
    EXPECT_EQ(Listed(), (std::vector<std::string>{"10003", "10004"}));
    Click("10004");
    EXPECT_EQ(Slots(), (std::vector<int>{1, 10004, 20001, 30001}));
    // A second tap on a chosen decoration leaves it chosen, unlike the background, where the same
    // tap goes back to the first paper.
    Click("10004");
    EXPECT_EQ(Slots(), (std::vector<int>{1, 10004, 20001, 30001}));
    Frame();
    EXPECT_TRUE(CellOf("10004")->checkShown());
    EXPECT_FALSE(CellOf("10003")->checkShown());

    // Another wrapping of the style, then the style again: its own row comes
    // back, the decorations stay.
    OpenTab(1);
    Click("2");
    EXPECT_EQ(Slots(), (std::vector<int>{2, 10004, 20001, 30001}));
    Style(1);
    EXPECT_EQ(Slots(), (std::vector<int>{1, 10004, 20001, 30001}));

    // A style without a second decoration empties that slot and its tab.
    Style(0);
    // Row 10001 comes first among the decorations of style 0, but its event is closed, so 10002 is
    // taken. The one second decoration, 20001, belongs to style 1, hence -1 and the unusable tab
    // 3.
    EXPECT_EQ(Slots(), (std::vector<int>{3, 10002, -1, 30001}));
    EXPECT_TRUE(TabUsable(2));
    EXPECT_FALSE(TabUsable(3));
}

TEST_F(WrappingTest, NoWrappingKeepsOnlyTheBackgroundAndTappingTheChosenBackgroundRestoresTheFirst) {
    Style(1);
    OpenTab(4);
    // The closed event's paper is not offered.
    EXPECT_EQ(Listed(), (std::vector<std::string>{"30001", "30002"}));
    Click("30002");
    EXPECT_EQ(Slots(), (std::vector<int>{1, 10003, 20001, 30002}));
    EXPECT_EQ(panel->background->texture(), panel->BackgroundTexture());

    OpenTab(0);
    Click("-");
    // Taking the wrapping away clears its decorations with it, but the background is a separate
    // choice and stays.
    EXPECT_EQ(panel->WrappingIds(), (std::vector<int>{-1, -1, -1, 30002}));
    EXPECT_TRUE(charaActive);
    for (int tab = 1; tab <= 3; ++tab) EXPECT_FALSE(TabUsable(tab)) << tab;
    EXPECT_TRUE(CellOf("-")->checkShown());

    OpenTab(4);
    Click("30002");
    // A tap on the chosen background does not empty the slot; it falls back to 30001, so a gift
    // still names a background.
    EXPECT_EQ(Slots(), (std::vector<int>{-1, -1, -1, 30001}));
    EXPECT_TRUE(CellOf("30001")->checkShown());
    EXPECT_FALSE(CellOf("30002")->checkShown());
}

TEST_F(WrappingTest, RemoveAllAsksThenResets) {
    Style(1);
    panel->CheckRecet();
    // CheckRecet itself changes nothing. Closing the dialog without pressing a button counts as
    // no, so the slots must come through unchanged.
    EXPECT_EQ(DialogText(), Localized("選択したラッピングを\nすべて外しますか?"));
    CloseNewest();
    EXPECT_EQ(Slots(), (std::vector<int>{1, 10003, 20001, 30001}));

    panel->CheckRecet();
    // The reset runs from the button named check; it also puts the panel back on the style tab.
    Tap(dialog_test::PanelQueries::Button("check"));
    Frame();
    EXPECT_EQ(Slots(), (std::vector<int>{-1, -1, -1, 30001}));
    EXPECT_TRUE(panel->toggles[0]->isOn());
    EXPECT_EQ(Listed(), (std::vector<std::string>{"-", "s0", "s1"}));
}

TEST_F(WrappingTest, StylePricesFollowTheChoiceAndCountClosedRowsOfOtherStyles) {
    const WrappingAnimeSelector style0(Row(3));
    const WrappingAnimeSelector style1(Row(1));
    // Not chosen: each category's first row of the style, offered or not.
    EXPECT_EQ(style0.Gold(), 5 + 3);
    EXPECT_EQ(style0.Silver(), 50 + 30);
    EXPECT_EQ(style1.Gold(), 10 + 4 + 1);

    Style(1);
    OpenTab(2);
    Click("10004");
    OpenTab(1);
    Click("2");
    // Chosen: the chosen rows; the background does not count.
    EXPECT_EQ(style1.Gold(), 15 + 6 + 1);
    // Rows 2, 10004 and 20001 give 220 silver. The same selector object gave the unchosen price
    // above, so a price is worked out when asked for and not stored at construction.
    EXPECT_EQ(style1.Silver(), 150 + 60 + 10);
    EXPECT_EQ(style0.Gold(), 5 + 3);
    // The panel's totals count every slot.
    EXPECT_EQ(panel->gold(), 15 + 6 + 1);
    OpenTab(4);
    Click("30002");
    EXPECT_EQ(panel->gold(), 15 + 6 + 1 + 20);
    // The 200 silver of background 30002 comes on top of the 220 of the wrapping.
    EXPECT_EQ(panel->silverText->text(), "420");

    // Equality as the list means it.
    const WrappingRowSelector ownRow(Row(2));
    const WrappingRowSelector decoration(Row(10003));
    // A style equals a wrapping row of the same style, even row 2 where it was built from row 1.
    // Decoration 10003 is of style 1 too but of another category, so it does not match.
    EXPECT_TRUE(style1.Equals(ownRow));
    EXPECT_FALSE(style1.Equals(decoration));
    EXPECT_FALSE(style0.Equals(ownRow));
    EXPECT_TRUE(RemoveWrappingSelector::Selector()->Equals(*RemoveWrappingSelector::Selector()));
    EXPECT_EQ(RemoveWrappingSelector::Selector()->Gold(), 0);
}

TEST_F(WrappingTest, GoingOnIsFreeWhenEitherTotalIsZero) {
    struct Case {
        int style;       // -1: none
        int background;  // row id
        bool asks;
    };
    // Style 1 alone costs 15 gold and 150 silver, and background 30002 alone costs 20 and 200, so
    // both must ask.
    const Case cases[] = {
        {-1, 30001, false},  // both totals 0
        {1, 30001, true},
        {-1, 30002, true},
    };
    for (const Case& c : cases) {
        // Without the reset, the style or background of the case before would add to the totals.
        panel->Reset();
        if (c.style >= 0) Style(c.style);
        if (c.background != 30001) {
            OpenTab(4);
            Click(std::to_string(c.background));
        }
        const int before = namings;
        panel->CheckPrice();
        Frame();
        EXPECT_EQ(Purchase() != nullptr, c.asks) << c.style << " " << c.background;
        // The two ways exclude each other: a window without naming, or naming without a window.
        EXPECT_EQ(namings - before, c.asks ? 0 : 1);
        while (PanelBuilder::NewestPanel()) CloseNewest();
    }
}

// A background priced in silver only: nothing to pay in gold.
class SilverOnlyWrappingTest : public WrappingTest {
protected:
    // Called from SetUp, after construction, so the override decides which tables the panel is
    // built on.
    nlohmann::json Tables() const override {
        return nlohmann::json::parse(R"({
  "wrappings": [{"id": 1, "silver": 10, "gold": 1, "anime": 0}, {"id": 30001, "silver": 100, "gold": 0}]
})");
    }
};

// The panel starts on background 30001, priced here at 100 silver and 0 gold. One zero total is
// enough to skip the window, even though the other is not zero.
TEST_F(SilverOnlyWrappingTest, TheFreeCurrencyAloneMakesGoingOnFree) {
    EXPECT_EQ(panel->silver(), 100);
    EXPECT_EQ(panel->gold(), 0);
    panel->CheckPrice();
    EXPECT_EQ(namings, 1);
    EXPECT_EQ(Purchase(), nullptr);
}

class WrappingPurchaseTest : public WrappingTest {
protected:
    void SetUp() override {
        WrappingTest::SetUp();
        // The balances set below cover this price in either currency, so a refusal in a test comes
        // from something the test did.
        Style(1);  // 15 gold, 150 silver
        Store().SetGold(100, false);
        Store().SetSilver(1000, false);
    }
    WrappingPurchase* OpenWindow() {
        panel->CheckPrice();
        for (int i = 0; i < 10; ++i) Frame();  // the popup grows in
        return Purchase();
    }
    static bool Usable(const engine::Ref<engine::Selectable>& button) { return button && button->interactable(); }
    static int Tickets() { return Store().GetItemCount(WrappingPurchase::TicketRow()->ItemId()); }
};

TEST_F(WrappingPurchaseTest, SilverPaysAtOnceClosesTheWindowAndNamesOnceTheConfirmationCloses) {
    WrappingPurchase* purchase = OpenWindow();
    ASSERT_NE(purchase, nullptr);
    EXPECT_TRUE(Usable(purchase->goldButton));
    EXPECT_TRUE(Usable(purchase->silverButton));
    // The fresh save holds no ticket, so this button is off while both balances cover their price.
    EXPECT_FALSE(Usable(purchase->ticketButton));

    Tap(purchase->silverButton->gameObject());
    Frame();
    // 1000 - 150 = 850. One currency pays the whole price, so the gold stays as it was.
    EXPECT_EQ(Store().GetSilver(), 850);
    EXPECT_EQ(Store().GetGold(), 100);
    EXPECT_EQ(panel->purchaseWindow(), nullptr);
    EXPECT_EQ(DialogText(), Localized(WrappingPurchase::kBoughtText));
    EXPECT_EQ(namings, 0);
    CloseNewest();
    EXPECT_EQ(namings, 1);
    EXPECT_EQ(PanelBuilder::NewestPanel(), nullptr);
}

TEST_F(WrappingPurchaseTest, GoldAndTicketAskFirstAndAWindowTakesOnePayment) {
    Store().AddItem(WrappingPurchase::TicketRow(), 2, false);
    WrappingPurchase* purchase = OpenWindow();
    ASSERT_NE(purchase, nullptr);
    EXPECT_TRUE(Usable(purchase->ticketButton));

    // The question first; no closes it and nothing is paid.
    purchase->AskGold();
    Frame();
    EXPECT_NE(DialogText().find("15"), std::string::npos) << DialogText();
    // Closing the question leaves the purchase window open, so the same pointer serves for the
    // ticket below.
    CloseNewest();
    EXPECT_EQ(Store().GetGold(), 100);
    purchase->AskTicket();
    Frame();
    EXPECT_EQ(DialogText(), Localized(WrappingPurchase::kTicketQuestion));
    // A Ref turns false once its object is destroyed, which a bare pointer cannot show.
    const engine::Ref<WrappingPurchase> held(purchase);
    Tap(dialog_test::PanelQueries::Button("check"));
    Frame();
    EXPECT_EQ(Tickets(), 1);
    EXPECT_EQ(DialogText(), Localized(WrappingPurchase::kBoughtText));
    // The window went with its buttons: nothing pays through it again.
    EXPECT_FALSE(held);
    EXPECT_EQ(Store().GetGold(), 100);
    EXPECT_EQ(Store().GetSilver(), 1000);
    CloseNewest();
    EXPECT_EQ(namings, 1);

    // Payments reaching a window in the frame it is paid take nothing more.
    purchase = OpenWindow();
    ASSERT_NE(purchase, nullptr);
    // No frame runs between these calls, so the paid window still exists. The first payment spends
    // the last ticket; gold and silver must then be refused because the window is already paid,
    // since 100 and 1000 would cover the price.
    EXPECT_TRUE(purchase->PayTicket());
    EXPECT_FALSE(purchase->PayGold());
    purchase->PaySilver();
    EXPECT_FALSE(purchase->PayTicket());
    EXPECT_EQ(Tickets(), 0);
    EXPECT_EQ(Store().GetGold(), 100);
    EXPECT_EQ(Store().GetSilver(), 1000);
    CloseNewest();
    EXPECT_EQ(namings, 2);
}

TEST_F(WrappingPurchaseTest, GoldPaysAfterYesAndAShortBalanceRefuses) {
    WrappingPurchase* purchase = OpenWindow();
    ASSERT_NE(purchase, nullptr);
    purchase->AskGold();
    Frame();
    Tap(dialog_test::PanelQueries::Button("check"));
    Frame();
    EXPECT_EQ(Store().GetGold(), 85);
    EXPECT_EQ(panel->purchaseWindow(), nullptr);
    CloseNewest();
    EXPECT_EQ(namings, 1);

    // Money spent elsewhere while the window is open: refused, not named.
    purchase = OpenWindow();
    ASSERT_NE(purchase, nullptr);
    // The window was opened on a balance of 85, so the payment has to check it again: 3 is less
    // than 15, nothing is taken and the window stays open.
    Store().SetGold(3, false);
    EXPECT_FALSE(purchase->PayGold());
    EXPECT_EQ(Store().GetGold(), 3);
    EXPECT_NE(panel->purchaseWindow(), nullptr);
    EXPECT_EQ(DialogText(), Localized(WrappingPurchase::kGoldShortText));
    CloseNewest();
    EXPECT_EQ(namings, 1);
}

TEST_F(WrappingTest, ANewRowLosesItsFlagOnceItsCellIsOnScreen) {
    const WrappingOds& row = Row(30002);
    ASSERT_TRUE(Store().IsNewWrapping(&row));
    Style(1);
    OpenTab(4);
    Frame();
    EXPECT_FALSE(Store().IsNewWrapping(&row));
    // The flag in the save is cleared once the cell has been shown, but the mark on that cell
    // stays lit, so the player can still see what is new.
    EXPECT_TRUE(CellOf("30002")->newImage->activeSelf());
    // Rows the list never showed keep theirs.
    EXPECT_TRUE(Store().IsNewWrapping(&Row(30003)));
}

}  // namespace
}  // namespace LocalApplication::wrappingtest
