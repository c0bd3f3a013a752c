// The shop scene built as the game builds it: the start tab and the tab
// sprites, the page counter under the shelves, the tab the next shop opens
// on after the picture book, the back key closing open panels first, and the
// keeper's reactions, which only an idling keeper shows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ShopWorld.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/care/book/IllustrationScene.h"
#include "game/creatures/anim/AnimeController.h"
#include "game/core/scenes/SceneLoader.h"
#include "game/data/master/FlowerVariationOds.h"
#include "game/data/master/HedgehogOds.h"
#include "game/menu/shop/BuyListActivator.h"
#include "game/menu/shop/ItemBuyListActivator.h"
#include "game/ui/windows/DialogBuilder.h"
#include "game/ui/windows/PanelBuilder.h"

namespace LocalApplication::shop_test {
namespace {

// Builds the complete shop with BuildShop, acts on it and reads back sprites, labels, animation
// names and scene switches. Two static values carry state between shops: StartTab is set before
// building, because it picks the opening tab, and the pending picture-book entry is set before the
// shop is destroyed, because it picks the next StartTab. The fixture clears that entry on both
// sides of a test so that no case inherits it. Frames run between an action and its check, since
// tab changes, destruction and scene loads are given time to finish.
constexpr const char* kNbsp = "\u00A0";

// A buy tab over the first n rows of the item tab.
class FirstRowsTab : public ShopScene::BuyListActivator {
public:
    explicit FirstRowsTab(std::size_t n) : count(n) {}
    std::string backgroundImageId() const override { return "bg_shop_03"; }
    std::string counterImageId() const override { return "shop_counter"; }
    void Create(engine::GameObject* parent) override {
        // The rows come from the real item tab, so the counter is laid out over genuine master
        // data while the test chooses only how many rows there are.
        Rows rows = ShopScene::ItemBuyListActivator::GetRows();
        // The min lets resize shrink the list but not grow it, as growing would pad it with null
        // rows. With 11 rows, a count of 9 keeps nine and a count of 20 keeps all 11.
        rows.resize(std::min(rows.size(), count));
        CreateCounter(parent, rows);
    }
    std::size_t count;
};

class ShopSceneTest : public ShopWorld {
protected:
    void SetUp() override {
        ShopWorld::SetUp();
        // The builder scene's own main object gives way to the shop's.
        for (engine::GameObject* main : engine::GameObject::FindGameObjectsWithTag(Util::kMainTag)) {
            // Lookups of the main object go by tag, so a second tagged object left in place could
            // be found instead of the shop.
            main->SetTag("Untagged");
        }
        // The back key and the exits load this scene by name, so the name must be known before a
        // test leaves the shop. An empty setup is enough because only the switch is checked.
        engine::SceneManager::Register("Garden", {});
        IllustrationScene::DetailData(nullptr);
    }
    void TearDown() override {
        IllustrationScene::DetailData(nullptr);
        ShopWorld::TearDown();
    }
    static std::string PageText(const ShopScene::BuyListActivator& tab) {
        // A tab without a page label gives "(none)", so a missing label cannot pass for an empty
        // one.
        return tab.pageText ? tab.pageText->text() : "(none)";
    }
    static std::string Sprite(const engine::Toggle* toggle) {
        const auto* image = toggle->GetComponent<engine::Image>();
        return image && image->sprite() ? image->sprite()->name() : "";
    }
};

TEST_F(ShopSceneTest, TheShopOpensOnTheStartTabWithItsSpritesAndOnlyThatTabFixed) {
    FinishTutorial();
    // Goods is not the default pick here: it is set before the build so that a shop ignoring
    // StartTab would fail the checks below.
    ShopScene::StartTab = ShopScene::TabGoods;
    ShopScene* shop = BuildShop();
    ASSERT_NE(shop, nullptr);
    ASSERT_EQ(shop->toggles.size(), 3u);
    EXPECT_FALSE(shop->toggles[0]->isOn());
    EXPECT_TRUE(shop->toggles[1]->isOn());
    // The open tab's toggle is locked while the others stay tappable, so a tap cannot switch off
    // the tab in view.
    EXPECT_FALSE(shop->toggles[1]->interactable());
    EXPECT_TRUE(shop->toggles[2]->interactable());
    EXPECT_EQ(Sprite(shop->toggles[0].get()), "icon_aitem_off");
    EXPECT_EQ(Sprite(shop->toggles[1].get()), "icon_guzzu_on");
    EXPECT_EQ(shop->background->sprite() ? shop->background->sprite()->name() : "", "bg_shop_04");
    EXPECT_TRUE(shop->activators[ShopScene::TabGoods]->IsActive());
    // A tab gets its content object on first activation, so one that was not opened yet has none.
    // After the switch below, the goods tab is inactive but still owns its object.
    EXPECT_FALSE(shop->activators[ShopScene::TabItemBuy]->go);

    // Another tab: the goods tab hides and keeps its content.
    shop->toggles[0]->SetIsOn(true);
    Frame();
    EXPECT_TRUE(shop->activators[ShopScene::TabItemBuy]->IsActive());
    EXPECT_FALSE(shop->activators[ShopScene::TabGoods]->IsActive());
    EXPECT_TRUE(shop->activators[ShopScene::TabGoods]->go);
    EXPECT_EQ(Sprite(shop->toggles[1].get()), "icon_guzzu_off");
    EXPECT_TRUE(shop->toggles[1]->interactable());
}

TEST_F(ShopSceneTest, ThePageCounterReadsThePageOfThePageCountPaddedWithANoBreakSpace) {
    ShopScene* shop = BuildShop();
    ASSERT_NE(shop, nullptr);
    // This tab is driven by hand, outside the shop's own toggles and activators, so the test calls
    // Activate and Deactivate itself.
    FirstRowsTab nine(9);
    nine.Activate();
    Frames(2);
    EXPECT_EQ(nine.maxPage, 3);
    EXPECT_EQ(PageText(nine), std::string("1/") + kNbsp + "3");

    // Emptying the list leaves the current page at 1 while the page count drops to 0, so the label
    // reads page 1 of 0 rather than going blank.
    nine.SetData({});
    EXPECT_EQ(nine.maxPage, 0);
    EXPECT_EQ(PageText(nine), std::string("1/") + kNbsp + "0");
    nine.Deactivate();

    // The static overload formats numbers without a tab. The count is padded to two characters, so
    // 3 gets a no-break space and 10 gets none, and a large count such as 1234 has its digits
    // grouped.
    EXPECT_EQ(ShopScene::BuyListActivator::PageText(12, 1234), "12/1,234");
    EXPECT_EQ(ShopScene::BuyListActivator::PageText(3, 10), "3/10");
}

TEST_F(ShopSceneTest, TheShelfGeometryFollowsTheTabsSize) {
    const ShopScene::BuyListActivator::Layout layout = ShopScene::BuyListActivator::LayoutFor(710.0f, 826.0f);
    // The usable width is the tab's width less 100, so 710 gives 610. Taking 465 from that leaves
    // 145, and a third of it is the 48.33 expected as spaceX, which is the "a" of the padding
    // formula below.
    EXPECT_FLOAT_EQ(layout.width, 610.0f);
    EXPECT_FLOAT_EQ(layout.spaceX, 48.333332f);
    EXPECT_FLOAT_EQ(layout.spaceY, 163.0f);
    // b = round(2a - 35) = round(61.67) = 62, halved.
    EXPECT_EQ(layout.paddingSide, 31);
    EXPECT_EQ(layout.paddingBottom, 163);
    // A half rounds to the even side: 2a - 35 = 62.5 gives 62.
    EXPECT_EQ(ShopScene::BuyListActivator::LayoutFor(100.0f + 465.0f + 3.0f * 48.75f, 600.0f).paddingSide, 31);
}

struct LeavingCase {
    const char* name;
    // A function rather than a row, because the parameter values are built when the tests are
    // registered. The master data is then read only when the test body calls it. The casts in the
    // cases give each lambda exactly this return type, which the conversion to a function pointer
    // requires.
    const IIllustrationOds* (*entry)();
    int startTab;
};

class ShopLeavingTest : public ShopSceneTest, public ::testing::WithParamInterface<LeavingCase> {};

TEST_P(ShopLeavingTest, TheNextShopOpensOnTheSellTabOnlyAfterAFlowerOfThePictureBook) {
    const LeavingCase& c = GetParam();
    FinishTutorial();
    // Starting from the sell tab makes the item-tab results meaningful: they show that leaving
    // reset the value, not that it was untouched.
    ShopScene::StartTab = ShopScene::TabSell;
    ShopScene* shop = BuildShop();
    ASSERT_NE(shop, nullptr);
    // Set after the shop is built and before it is destroyed, since the shop consults the pending
    // entry on its way out. Destroy takes effect with the following frame.
    IllustrationScene::DetailData(c.entry());
    engine::Object::Destroy(shop->gameObject());
    Frame();
    EXPECT_EQ(ShopScene::StartTab, c.startTab);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ShopLeavingTest,
    ::testing::Values(
        LeavingCase{"nothing_pending", [] { return static_cast<const IIllustrationOds*>(nullptr); },
                    ShopScene::TabItemBuy},
        LeavingCase{"a_flower", [] { return static_cast<const IIllustrationOds*>(FlowerVariationOds::GetDataList()[0]); },
                    ShopScene::TabSell},
        LeavingCase{"a_creature", [] { return static_cast<const IIllustrationOds*>(HedgehogOds::GetDataList()[0]); },
                    ShopScene::TabItemBuy}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShopSceneTest, TheBackKeyClosesTheNewestPanelFirstThenLeavesForTheGarden) {
    // With the first visit still running, the back key would be held back for the seeds, so the
    // lesson has to be over before leaving can be tested.
    FinishTutorial();
    ASSERT_NE(BuildShop(), nullptr);
    auto first = std::make_shared<DialogBuilder>(DialogType::Ok);
    first->SetText("first", false);
    first->Show();
    auto second = std::make_shared<DialogBuilder>(DialogType::Ok);
    second->SetText("second", false);
    second->Show();
    Frame();
    ASSERT_EQ(engine::GameObject::FindGameObjectsWithTag("UiPanel").size(), 2u);

    pointers->Type("", true);
    pointers->Idle(2);
    EXPECT_EQ(engine::GameObject::FindGameObjectsWithTag("UiPanel").size(), 1u);
    // No load may have begun: the press was spent on the panel. The same holds for the second
    // press, and only the third, with no panel left, reaches the scene.
    EXPECT_FALSE(SceneLoader::isLoading());
    pointers->Type("", true);
    pointers->Idle(2);
    EXPECT_TRUE(engine::GameObject::FindGameObjectsWithTag("UiPanel").empty());
    EXPECT_FALSE(SceneLoader::isLoading());

    pointers->Type("", true);
    pointers->Idle(20);
    EXPECT_EQ(switches.back(), "Garden");
}

TEST_F(ShopSceneTest, DuringTheFirstVisitTheBackKeyWaitsForTheLessonsSeeds) {
    ASSERT_NE(BuildShop(), nullptr);
    pointers->Type("", true);
    pointers->Idle(20);
    // The empty check comes first because back() must not be called on an empty vector. Other
    // recorded switches are allowed, just not one to the garden.
    EXPECT_TRUE(switches.empty() || switches.back() != "Garden");

    Hold(SeedOds::GetData(SeedOds::SmallSeedId)->ItemId(), 2);
    pointers->Type("", true);
    pointers->Idle(20);
    EXPECT_EQ(switches.back(), "Garden");
}

TEST_F(ShopSceneTest, TheKeeperReactsOnlyWhileIdling) {
    FinishTutorial();
    ShopScene* shop = BuildShop();
    ASSERT_NE(shop, nullptr);
    AnimeController* keeper = shop->staff.get();
    ASSERT_NE(keeper, nullptr);
    ASSERT_NE(keeper->root(), nullptr) << "the keeper's figure did not load";
    // TouchStaff is ignored unless this flag is set, so the test needs an idling keeper before the
    // first touch.
    ASSERT_TRUE(shop->isDefaultStaffAnime);

    shop->TouchStaff();
    EXPECT_FALSE(shop->isDefaultStaffAnime);
    const std::string touched = keeper->currentAnimName();
    // The touch reaction is one of two animations, so either is accepted and the name is kept to
    // prove that the sale does not replace it.
    EXPECT_TRUE(touched == "うなずく" || touched == "くしくし") << touched;
    // A sale during the reaction changes nothing.
    shop->SetSellStaffAnime();
    EXPECT_EQ(keeper->currentAnimName(), touched);

    // The reaction ends by itself and sets the flag again. The limit of 300 frames turns a keeper
    // who never returns to idling into a failure instead of a hang.
    ASSERT_TRUE(FramesUntil([&] { return shop->isDefaultStaffAnime; }, 300));
    const std::vector<std::string> idle = {"まばたき", "鼻ヒクヒク", "ねこける"};
    EXPECT_NE(std::find(idle.begin(), idle.end(), keeper->currentAnimName()), idle.end()) << keeper->currentAnimName();
    shop->SetSellStaffAnime();
    EXPECT_FALSE(shop->isDefaultStaffAnime);
    EXPECT_EQ(keeper->currentAnimName(), "ニコニコ");
    // The rule holds in both directions: a touch does not interrupt the sale reaction either.
    shop->TouchStaff();
    EXPECT_EQ(keeper->currentAnimName(), "ニコニコ");
}

}  // namespace
}  // namespace LocalApplication::shop_test
