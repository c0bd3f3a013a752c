/*
 * Drives the buy dialog from opening through the choice of count and currency to the result panel
 * and its shortcut. The tests set balances and held counts in the shared save, act through taps,
 * then read back the save, the callback's counts, the panel text and the sounds. Silver is charged
 * on the tap, while gold waits for a yes, so several tests change the save in between to show that
 * the purchase checks balance and room again. Static hooks stand in for the garden services and
 * have to be reset after each test.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/core/SoundId.h"
#include "game/data/master/GoodsOds.h"
#include "game/data/master/ItemOds.h"
#include "game/data/master/SeedOds.h"
#include "game/garden/services/CareServices.h"
#include "game/menu/dialogs/AppUtilBuy.h"
#include "game/menu/dialogs/AppUtilBuyDialog.h"
#include "game/menu/dialogs/AppUtilBuyResult.h"
#include "game/menu/dialogs/DialogHooks.h"
#include "game/ui/builders/PressButton.h"
#include "game/ui/builders/TextBuilder.h"
#include "game/ui/windows/PanelBuilder.h"
#include "DialogScene.h"
#include "PanelQueries.h"

namespace LocalApplication::dialog_test {
namespace {

using PanelQueries::Localized;

// A row bought in counts, with prices and a maximum the test chooses.
class CountedRow : public IShopOds {
public:
    // A price below 1 means the currency is not accepted: its label shows "-" and its button stays
    // off.
    int gold = -1;
    int silver = -1;
    // The room left is this minus the number held, so 990 held of 999 leaves 9 to buy.
    int maxValue = 999;

    int Id() const override { return 1; }
    // The key the held count is saved under; the tests read it back with GetItemCount.
    int ItemId() const override { return 90001; }
    std::optional<SpriteName> ItemIcon() const override { return std::nullopt; }
    int MaxValue() const override { return maxValue; }
    LocalizationHash Name() const override { return LocalizationHash("test row"); }
    LocalizationHash Detail() const override { return LocalizationHash("test detail"); }
    int Silver() const override { return silver; }
    int Gold() const override { return gold; }
    bool IsDefault() const override { return false; }
    bool IsConsumption() const override { return true; }
    bool OnlyExpanded() const override { return false; }
};

class AppUtilBuyTest : public DialogScene {
protected:
    // The shortcut tests switch to these two scenes by name, so both are registered before a test
    // body runs.
    void SetUp() override {
        DialogScene::SetUp();
        engine::SceneManager::Register("Mix", {});
        engine::SceneManager::Register("Garden", {});
    }
    // The hooks are static and hold lambdas that refer to a test's local variables, so they must
    // be gone before another test can call them.
    void TearDown() override {
        DialogHooks::Reset();
        CareServices::Reset();
        DialogScene::TearDown();
    }

    // Opens the dialog and lets it grow; bought collects buyAction's counts.
    engine::RectTransform* Open(const IShopOds& row) {
        engine::RectTransform* window = AppUtil::CheckBuy(row, [this](int count) { bought.push_back(count); });
        Frames(10);
        return window;
    }
    static void Money(int gold, int silver) {
        Save()->SetGold(gold, false);
        Save()->SetSilver(silver, false);
    }
    // Gives null for a missing window, child or component alike, so a test can also use it to
    // assert that a part is absent.
    template <typename T = engine::Selectable>
    static T* Part(engine::RectTransform* window, const char* name) {
        engine::Transform* t = window ? window->Find(name) : nullptr;
        return t ? t->gameObject()->GetComponent<T>() : nullptr;
    }
    static BuyDialog* Dialog(engine::RectTransform* window) { return window->gameObject()->GetComponent<BuyDialog>(); }
    // A missing label reads as "?", which fails the comparison instead of dereferencing null.
    static std::string Shown(engine::RectTransform* window, const char* name) {
        auto* text = Part<engine::Text>(window, name);
        return text ? text->text() : "?";
    }
    // The assertion leaves only this helper, not the calling test. The frame after the tap lets
    // the dialog react before the next check.
    void TapButton(engine::RectTransform* window, const char* name) {
        auto* button = Part(window, name);
        ASSERT_NE(button, nullptr) << name;
        Tap(button->gameObject());
        Frame();
    }

    // Counts in order of purchase, across all dialogs a test opens; a refused or declined purchase
    // adds nothing.
    std::vector<int> bought;
};

// The maximum is the larger of what gold or silver alone can pay, capped by the room left and not
// below 1. With 35 gold at 10 and 15 silver at 20, gold pays 3 and silver 0, so the stepper stops
// at 3 and the silver button is off even for one.
TEST_F(AppUtilBuyTest, TheStepperStopsAtWhatTheMoneyPaysAndTheRoomLeft) {
    struct Case {
        int gold, silver, held, goldPrice, silverPrice;
        int maxBuy;
        bool goldOn, silverOn;
    };
    const Case cases[] = {
        {0, 0, 0, 10, 20, 1, false, false},       // nothing pays: 1, both off
        {5000, 5000, 990, 1, 1, 9, true, true},   // 990 of 999 held
        {0, 55, 0, -1, 10, 5, false, true},       // silver only, gold shows "-"
        {35, 15, 0, 10, 20, 3, true, false},      // the richer currency sets it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.maxBuy);
        CountedRow row;
        row.gold = c.goldPrice;
        row.silver = c.silverPrice;
        // Balances and the held count carry over from the case before, so both are set anew before
        // the dialog opens.
        Money(c.gold, c.silver);
        Save()->SetItem(&row, c.held, false);
        engine::RectTransform* window = Open(row);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(AppUtil::MaxBuyCount(row, c.gold, c.silver), c.maxBuy);
        // The dialog opens at a count of 1, which is the lower end of the stepper.
        EXPECT_FALSE(Part(window, "MinusButton")->interactable());
        EXPECT_EQ(Part(window, AppUtil::kGoldButtonName)->interactable(), c.goldOn);
        EXPECT_EQ(Part(window, AppUtil::kSilverButtonName)->interactable(), c.silverOn);
        if (c.goldPrice < 1) EXPECT_EQ(Shown(window, "GoldPrice"), "-");

        TapButton(window, "MaxButton");
        EXPECT_EQ(Dialog(window)->count(), c.maxBuy);
        EXPECT_EQ(Shown(window, "Count"), std::to_string(c.maxBuy));
        // At the maximum the plus button is off, just as minus is at 1.
        EXPECT_FALSE(Part(window, AppUtil::kPlusButtonName)->interactable());
        EXPECT_NE(Playing(SoundId::se02_page), nullptr);
        // The dialog is removed and its sound silenced, so that the next case cannot pass on a
        // panel or page sound left from this one.
        engine::Object::Destroy(PanelBuilder::NewestPanel());
        Frame();
        Silence();
    }
}

// At a count of 2 the prices are 20 silver and 6 gold. Declining the gold question leaves all 10
// gold and calls nothing back; the silver tap then takes 100 down to 80 without asking.
TEST_F(AppUtilBuyTest, SilverBuysAtOnceAndGoldOnlyAfterYes) {
    CountedRow row;
    row.gold = 3;
    row.silver = 10;
    Money(10, 100);
    engine::RectTransform* window = Open(row);
    TapButton(window, AppUtil::kPlusButtonName);
    EXPECT_EQ(Shown(window, "SilverPrice"), "20");
    EXPECT_EQ(Shown(window, "GoldPrice"), "6");

    TapButton(window, AppUtil::kGoldButtonName);
    EXPECT_EQ(Save()->GetGold(), 10);  // asked, not paid
    ASSERT_NE(PanelQueries::Button("close_00"), nullptr);
    Tap(PanelQueries::Button("close_00"));
    Frames(3);
    EXPECT_EQ(Save()->GetGold(), 10);
    EXPECT_TRUE(bought.empty());

    TapButton(window, AppUtil::kSilverButtonName);
    EXPECT_EQ(Save()->GetSilver(), 80);
    EXPECT_EQ(Save()->GetItemCount(row.ItemId()), 2);
    EXPECT_EQ(bought, std::vector<int>{2});
    EXPECT_NE(Playing(SoundId::se05_buy), nullptr);
    EXPECT_EQ(PanelQueries::Text(), Localized(AppUtil::kBoughtText));

    // Closing the result closes the dialog too.
    const engine::Ref<engine::RectTransform> buy = window;
    Tap(PanelQueries::Button("check"));
    Frames(2);
    EXPECT_FALSE(buy);

    // A new dialog starts at 1 again, whatever the last one was set to: gold goes from 10 to 7 and
    // the held count from 2 to 3.
    window = Open(row);
    TapButton(window, AppUtil::kGoldButtonName);
    Tap(PanelQueries::Button("check"));  // yes
    Frame();
    EXPECT_EQ(Save()->GetGold(), 7);
    EXPECT_EQ(Save()->GetItemCount(row.ItemId()), 3);
    EXPECT_EQ(bought, (std::vector<int>{2, 1}));
}

TEST_F(AppUtilBuyTest, AGradeOfAnUpgradeableToolHasNoStepperAndReadsAsAGradeUp) {
    // The row is found by its properties rather than by a fixed id: no maximum, a silver price and
    // a graded item.
    const ItemOds* grade = ItemOds::GetData([](const ItemOds& row) {
        return row.Max() <= 0 && row.Silver() >= 1 && AppUtil::IsGradedItem(row);
    });
    const SeedOds* seed = SeedOds::GetData(1);
    ASSERT_TRUE(grade && seed);
    Money(0, 100000);

    engine::RectTransform* window = Open(*grade);
    // Without the stepper the window is 100 units shorter than the 850 of a row bought in counts.
    EXPECT_VEC2_EQ(window->sizeDelta(), Vector2(580, 750));
    EXPECT_EQ(Part(window, AppUtil::kPlusButtonName), nullptr);
    TapButton(window, AppUtil::kSilverButtonName);
    EXPECT_EQ(PanelQueries::Text(), Localized(AppUtil::kGradeUpText));
    // A grade-up offers no way to the garden, whereas the seed bought below does.
    EXPECT_EQ(PanelQueries::Button(AppUtil::kGardenShortcutSprite), nullptr);
    Tap(PanelQueries::Button("check"));
    Frames(2);

    window = Open(*seed);
    EXPECT_VEC2_EQ(window->sizeDelta(), Vector2(580, 850));
    EXPECT_NE(Part(window, AppUtil::kPlusButtonName), nullptr);
    TapButton(window, AppUtil::kSilverButtonName);
    EXPECT_EQ(PanelQueries::Text(), Localized(AppUtil::kBoughtText));
    EXPECT_NE(PanelQueries::Button(AppUtil::kGardenShortcutSprite), nullptr);
}

// What the result panel offers after buying each kind of row; one scene
// load per case, so each runs on a fresh scene.
enum class Bought { MixTicket, Seed, Goods, Tool };

// Takes over the registered scenes and the hook reset; the parameter picks the row under test.
class BuyShortcutTest : public AppUtilBuyTest, public testing::WithParamInterface<Bought> {};

TEST_P(BuyShortcutTest, TheShortcutLeadsWhereTheItemIsUsed) {
    struct Case {
        const IShopOds* row;
        const char* sprite;  // null: no shortcut, "check" centred
        const char* scene;
        bool layout;
        bool leaves;
    };
    // With true this finds a mix ticket. With false it finds an item that is neither a ticket nor
    // graded, since a graded one would read as a grade-up.
    const auto tool = [](bool ticket) {
        return ItemOds::GetData([ticket](const ItemOds& row) {
            return (row.ItemType() == ItemOds::TypeMixTicket) == ticket && (ticket || !AppUtil::IsGradedItem(row));
        });
    };
    // The order must match the Bought enum, because its value is used as the index.
    const Case cases[] = {
        {tool(true), AppUtil::kMixShortcutSprite, "Mix", false, false},
        {SeedOds::GetData(1), AppUtil::kGardenShortcutSprite, "Garden", false, true},
        {GoodsOds::GetDataList().front(), AppUtil::kGardenShortcutSprite, "Garden", true, true},
        {tool(false), nullptr, nullptr, false, false},
    };
    const Case& c = cases[static_cast<int>(GetParam())];
    ASSERT_NE(c.row, nullptr);
    std::vector<GardenLayoutMode> modes;
    int left = 0;
    // Both hooks are set before the panel opens and only record their calls, so the test can tell
    // which services the shortcut reached.
    DialogHooks::setGardenLayoutMode = [&modes](GardenLayoutMode mode) { modes.push_back(mode); };
    CareServices::unsetCurrentSurveyChara = [&left] { ++left; };

    engine::RectTransform* result = AppUtil::ShowBuyResult(*c.row, nullptr);
    ASSERT_NE(result, nullptr);
    Frame();
    auto* check = Part(result, AppUtil::kCheckName);
    ASSERT_NE(check, nullptr);
    EXPECT_FLOAT_EQ(Rect(check)->anchorMin().x, c.sprite ? 0.7f : 0.5f);
    auto* shortcut = Part(result, AppUtil::kShortcutName);
    if (!c.sprite) {
        EXPECT_EQ(shortcut, nullptr);
        // Nothing is left to tap without a shortcut, so the scene checks below do not apply.
        return;
    }
    ASSERT_NE(shortcut, nullptr);
    EXPECT_EQ(shortcut->GetComponent<engine::Image>()->sprite()->name(), c.sprite);
    // With a shortcut the two buttons share the row at 0.3 and 0.7; alone, the check button stands
    // at 0.5.
    EXPECT_FLOAT_EQ(Rect(shortcut)->anchorMin().x, 0.3f);
    Tap(shortcut->gameObject());
    // The scene change takes several frames, so the results are read only after it has had time to
    // finish.
    Frames(20);
    EXPECT_EQ(switches, std::vector<std::string>{c.scene});
    // Only goods ask for a layout mode. Seeds and goods both lead to the garden and clear the
    // current survey character once; the mix ticket does neither.
    EXPECT_EQ(modes, c.layout ? std::vector<GardenLayoutMode>{GardenLayoutMode::Goods} : std::vector<GardenLayoutMode>{});
    EXPECT_EQ(left, c.leaves ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(EachRowKind, BuyShortcutTest,
                         testing::Values(Bought::MixTicket, Bought::Seed, Bought::Goods, Bought::Tool));

TEST_F(AppUtilBuyTest, ABalanceThatFellMeanwhileChargesNothing) {
    CountedRow row;
    row.gold = 4;
    row.silver = 10;
    Money(8, 100);
    engine::RectTransform* window = Open(row);
    BuyDialog* dialog = Dialog(window);
    // Five cost 50 silver, which the 100 held still cover; after the drop to 30 they no longer do.
    dialog->SetCount(5);
    EXPECT_TRUE(Part(window, AppUtil::kSilverButtonName)->interactable());

    // Spent elsewhere while the dialog was open: the buttons follow.
    Save()->SetSilver(30, false);
    // The dialog notices the new balance on a frame, not inside SetSilver.
    Frame();
    EXPECT_FALSE(Part(window, AppUtil::kSilverButtonName)->interactable());
    // A confirm already under way is checked again.
    EXPECT_FALSE(dialog->Purchase(BuyDialog::Currency::Silver));
    EXPECT_EQ(Save()->GetSilver(), 30);
    EXPECT_EQ(Save()->GetItemCount(row.ItemId()), 0);
    EXPECT_NE(Playing(SoundId::se01_sentaku), nullptr);
    EXPECT_EQ(PanelQueries::Text(), Localized(AppUtil::kSilverShortText));
    // The shortage notice is closed first, so that the next "check" button found belongs to the
    // gold question.
    Tap(PanelQueries::Button("check"));
    Frames(2);

    // The gold question was asked with 8 held; 2 are left at yes.
    dialog->SetCount(2);
    // Two cost 8 gold, exactly the balance, so the question is still asked; an exact balance is
    // enough.
    TapButton(window, AppUtil::kGoldButtonName);
    Save()->SetGold(2, false);
    Tap(PanelQueries::Button("check"));
    Frame();
    EXPECT_EQ(Save()->GetGold(), 2);
    EXPECT_EQ(Save()->GetItemCount(row.ItemId()), 0);
    EXPECT_TRUE(bought.empty());
    EXPECT_EQ(PanelQueries::Text(), Localized(AppUtil::kGoldShortText));
}

// The row sells for gold only. With 4 of 5 held there is room for one when the question is asked,
// and none when it is answered.
TEST_F(AppUtilBuyTest, NothingIsBoughtPastTheMaximumHeld) {
    CountedRow row;
    row.gold = 1;
    row.maxValue = 5;
    Money(100, 0);
    Save()->SetItem(&row, 4, false);
    engine::RectTransform* window = Open(row);
    ASSERT_TRUE(Part(window, AppUtil::kGoldButtonName)->interactable());
    TapButton(window, AppUtil::kGoldButtonName);
    Save()->SetItem(&row, 5, false);  // filled up meanwhile
    Tap(PanelQueries::Button("check"));
    Frame();
    EXPECT_EQ(Save()->GetGold(), 100);
    EXPECT_EQ(Save()->GetItemCount(row.ItemId()), 5);
    EXPECT_TRUE(bought.empty());
    // 100 gold would still pay, so it is the full stock alone that turns the button off.
    EXPECT_FALSE(Part(window, AppUtil::kGoldButtonName)->interactable());
}

TEST_F(AppUtilBuyTest, ThePaymentAndTheItemsReachTheFileInOneWrite) {
    const SeedOds* seed = SeedOds::GetData(1);
    ASSERT_NE(seed, nullptr);
    Money(0, 500);
    // Writes a starting state of 500 silver to the file, so what is loaded later can differ from
    // it only through the purchase.
    Save()->Save();
    engine::RectTransform* window = Open(*seed);
    TapButton(window, AppUtil::kSilverButtonName);  // the purchase and one end of frame
    // Both values are kept before Clear wipes the save in memory.
    const int silver = Save()->GetSilver();
    const int seeds = Save()->GetItemCount(seed->ItemId());
    ASSERT_EQ(silver, 500 - seed->Silver());
    ASSERT_EQ(seeds, 1);
    // Clearing first makes the values below come from the file. If only one half of the purchase
    // had been written, silver or seeds would not match.
    Save()->Clear();
    ASSERT_TRUE(Save()->Load(true));
    EXPECT_EQ(Save()->GetSilver(), silver);
    EXPECT_EQ(Save()->GetItemCount(seed->ItemId()), seeds);
}

}  // namespace
}  // namespace LocalApplication::dialog_test
