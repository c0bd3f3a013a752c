// The sell tab: what sells (unlocked flowers held, whatever the grid's
// filter shows), the price of whole stacks, the selling dialog that pays
// for the counts removed at yes, the sell buttons' state and select mode.
#include "game/menu/shop/SellListActivator.h"

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/Localizable.h"
#include "game/core/Season.h"
#include "SellTabWorld.h"

namespace LocalApplication::sell_test {
namespace {

using Flowers = ShopScene::SellListActivator::Flowers;
// These pick a dialog's button by its sprite. The notice after a sale is closed with the same
// sprite as yes.
constexpr const char* kYes = "check";
constexpr const char* kNo = "close_00";

class SellListActivatorTest : public SellTabWorld {
protected:
    // The stock is worth 2 x 10 + 1 x 20 + 5 x 1 = 45 silver. With the purse at 100, selling
    // everything makes 145.
    void SetUp() override {
        SellTabWorld::SetUp();
        ten = Priced(10);
        twenty = Priced(20);
        one = Priced(1);
        ASSERT_TRUE(ten && twenty && one);
        Hold(ten, 2);
        Hold(twenty, 1);
        Hold(one, 5);
        Save()->SetSilver(100, false);
    }
    // Dialogs show localized text, so an expected text has to go through the same lookup before it
    // is compared.
    static std::string Text(const char* source) { return Localizable::SetLocalize(source)->text(); }
    // A button that cannot be found counts as not interactable.
    bool Interactable(const char* sprite) const {
        engine::GameObject* b = Button(sprite);
        return b && b->GetComponent<engine::Button>()->IsInteractable();
    }

    const FlowerVariationOds* ten = nullptr;
    const FlowerVariationOds* twenty = nullptr;
    const FlowerVariationOds* one = nullptr;
};

TEST_F(SellListActivatorTest, TheDialogShowsAndPaysTheWholeStacks) {
    OpenTab();
    const Flowers flowers{ten, twenty, one};
    EXPECT_EQ(ShopScene::SellListActivator::GetPrice(flowers), 45);
    sell->ShowSellingDialog(ShopScene::SellListActivator::sellSelectedText, flowers);
    Frames(10);
    EXPECT_TRUE(DialogShows("45"));
    Tap(DialogButton(kYes));
    Frames(10);
    EXPECT_EQ(Save()->GetSilver(), 145);
    EXPECT_EQ(Count(ten) + Count(twenty) + Count(one), 0);
    EXPECT_TRUE(DialogShows(Text(ShopScene::SellListActivator::soldText)));
    // Closing the notice refreshes the tab: the sold flowers leave the grid.
    Tap(DialogButton(kYes));
    Frames(10);
    EXPECT_TRUE(Shown().empty());
    EXPECT_FALSE(Interactable("icon_matometeuru"));
}

// The dialog opened on a worth of 45, but the stacks are read again at yes. One 10 is left, the 20
// is now locked and stays, and the five 1s go, which makes 10 + 5 = 15.
TEST_F(SellListActivatorTest, YesPaysForWhatIsRemovedThen) {
    OpenTab();
    sell->ShowSellingDialog(ShopScene::SellListActivator::sellSelectedText, {ten, twenty, one});
    Frames(10);
    // Meanwhile one of the 10s goes and the 20 is locked.
    Save()->SetItem(ten->ItemId(), 1, false);
    Lock(twenty);
    Tap(DialogButton(kYes));
    EXPECT_EQ(Save()->GetSilver(), 100 + 10 + 5);
    EXPECT_EQ(Count(ten), 0);
    EXPECT_EQ(Count(twenty), 1);
    EXPECT_EQ(Count(one), 0);
}

TEST_F(SellListActivatorTest, NoKeepsEverything) {
    OpenTab();
    // The flowers are handed over directly, so this checks the answer no and not the choice of
    // what to sell.
    sell->ShowSellingDialog(ShopScene::SellListActivator::sellAllText, {ten, twenty, one});
    Frames(10);
    Tap(DialogButton(kNo));
    Frames(10);
    EXPECT_EQ(Save()->GetSilver(), 100);
    EXPECT_EQ(Count(ten), 2);
}

TEST_F(SellListActivatorTest, SellingAllTakesFilteredFlowersAndLeavesLockedOnes) {
    Lock(twenty);
    OpenTab();
    // The locked flower has its cell as well: a lock keeps a flower from being sold, not from
    // being shown.
    ASSERT_EQ(Shown().size(), 3u);
    // A filter that hides every flower held does not hide it from selling all.
    FlowerList::instance().holeFilter = {99};
    sell->CheckSellable();
    ASSERT_TRUE(Shown().empty());
    // Read from the flowers held and not from the grid, which is empty at this point. Without the
    // locked 20 the price is 2 x 10 + 5 x 1 = 25.
    EXPECT_EQ(ShopScene::SellListActivator::SellableFlowers(), (Flowers{ten, one}));

    Tap(Button("icon_matometeuru"));
    Frames(10);
    EXPECT_TRUE(DialogShows("25"));
    Tap(DialogButton(kYes));
    EXPECT_EQ(Save()->GetSilver(), 125);
    EXPECT_EQ(Count(ten), 0);
    EXPECT_EQ(Count(twenty), 1);
    EXPECT_EQ(Count(one), 0);
}

TEST_F(SellListActivatorTest, TheSellButtonsFollowWhatCanBeSold) {
    const struct {
        const char* what;
        bool lockAll;
        bool empty;
        bool sellable;
    } cases[] = {{"unlocked flowers held", false, false, true},
                 {"only locked flowers", true, false, false},
                 {"nothing held", false, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (const auto* flower : {ten, twenty, one}) {
            // Lock and count are both written for each flower, so no case depends on what the one
            // before it left.
            Save()->SetLockFlower(flower->FlowerId(), flower->Color(), c.lockAll, false);
            Save()->SetItem(flower->ItemId(), c.empty ? 0 : 3, false);
        }
        EXPECT_EQ(ShopScene::SellListActivator::IsSellable(), c.sellable);
        // The tab is opened for the first case only. The later ones show that CheckSellable also
        // switches buttons that are already on screen.
        if (!sell) OpenTab();
        sell->CheckSellable();
        EXPECT_EQ(Interactable("icon_matometeuru"), c.sellable);
        EXPECT_EQ(Interactable("icon_fukusuusentaku"), c.sellable);
    }
}

TEST_F(SellListActivatorTest, SilverStopsAtItsMaximum) {
    Save()->SetSilver(99999990, false);
    Hold(Priced(2000), 999);
    // The result is the full worth, 20 + 1998000 = 1998020, although the purse has room for only 9
    // more. The LL makes the product a 64-bit one.
    EXPECT_EQ(ShopScene::SellListActivator::SellStacks({ten, Priced(2000)}), 20 + 2000LL * 999);
    EXPECT_EQ(Save()->GetSilver(), 99999999);
}

TEST_F(SellListActivatorTest, SelectModePicksUnlockedFlowersAndSellsThem) {
    Lock(twenty);
    OpenTab();
    // Before the first tutorial ends the button does nothing.
    Tap(Button("icon_fukusuusentaku"));
    EXPECT_FALSE(sell->selecting);

    FinishTutorial();
    Tap(Button("icon_fukusuusentaku"));
    ASSERT_TRUE(sell->selecting);
    EXPECT_FALSE(sell->normalMode->activeSelf());
    EXPECT_TRUE(sell->selectMode->activeSelf());
    // The locked flower is tapped too and must not be picked, which leaves 2 x 10 + 5 x 1 = 25 as
    // the price.
    for (const auto* flower : {ten, twenty, one}) Tap(CellOf(flower)->gameObject());
    EXPECT_EQ(sell->selectFlowers, (Flowers{ten, one}));
    EXPECT_TRUE(CellOf(ten)->selectImage->activeSelf());
    EXPECT_FALSE(CellOf(twenty)->selectImage->activeSelf());
    EXPECT_EQ(sell->priceText->text(), "25");
    // A second tap unpicks.
    Tap(CellOf(one)->gameObject());
    EXPECT_EQ(sell->priceText->text(), "20");

    Tap(Button("icon_kettei"));
    Frames(10);
    Tap(DialogButton(kYes));
    Frames(2);
    // Only the two 10s were still picked, so 100 + 20. The five 1s, unpicked by the second tap,
    // stay in stock.
    EXPECT_EQ(Save()->GetSilver(), 120);
    EXPECT_EQ(Count(one), 5);
    EXPECT_FALSE(sell->selecting);
    // A finished sale also ends select mode and empties the sum, so the next selection starts from
    // zero.
    EXPECT_EQ(sell->priceText->text(), "0");
    EXPECT_TRUE(sell->normalMode->activeSelf());
}

// Two ways out without a sale: confirming an empty selection, which must not open a dialog, and
// cancelling with a flower picked, which must take its mark away.
TEST_F(SellListActivatorTest, ConfirmWithNothingPickedOrCancelLeavesSelectMode) {
    FinishTutorial();
    OpenTab();
    for (const char* leave : {"icon_kettei", "icon_kyanseru"}) {
        SCOPED_TRACE(leave);
        Tap(Button("icon_fukusuusentaku"));
        ASSERT_TRUE(sell->selecting);
        // Turned into a string because comparing two char pointers would compare addresses and not
        // the text.
        if (std::string(leave) == "icon_kyanseru") Tap(CellOf(ten)->gameObject());
        Tap(Button(leave));
        EXPECT_FALSE(sell->selecting);
        EXPECT_EQ(PanelBuilder::NewestPanel(), nullptr);
        EXPECT_FALSE(CellOf(ten)->selectImage->activeSelf());
        // The action is static and shared by the cells. Left set, it would outlive the mode it
        // belongs to.
        EXPECT_FALSE(SellContent::clickAction);
    }
    // Leaving the tab ends select mode and the drop target.
    Tap(Button("icon_fukusuusentaku"));
    EXPECT_NE(SellContent::staffRect.width, 0.0f);
    sell->Deactivate();
    EXPECT_FALSE(sell->selecting);
    // With no width there is nowhere to drop, so a drag still under way when the tab is left
    // cannot sell.
    EXPECT_EQ(SellContent::staffRect.width, 0.0f);
}

}  // namespace
}  // namespace LocalApplication::sell_test
