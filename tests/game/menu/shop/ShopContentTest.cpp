// The shop's shelves: which rows the item tab lists, the grade a graded
// tool's cell shows and rebinds to after a purchase, the Sunday rule for
// seeds out of season by the local day of the game clock, and the prices.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "ShopWorld.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/PrefabId.h"
#include "game/data/master/GoodsLists.h"
#include "game/data/master/IGoodsOds.h"
#include "game/data/master/ItemOds.h"
#include "game/data/master/SeedOds.h"
#include "game/data/save/SaveDataManager.h"
#include "game/menu/shop/ItemBuyListActivator.h"
#include "game/menu/shop/ShopContent.h"
#include "game/ui/builders/UIBuilder.h"

namespace LocalApplication::shop_test {
namespace {

constexpr int kSprinklerItem = 40;     // rows 9 (free), 10 (grade 1), 11 (grade 2)
constexpr int kSprinklerGrade1 = 10;
constexpr int kSprinklerGrade2 = 11;
constexpr int kSpringSeed = 3;          // 40 silver, out of season in winter
constexpr int kWinterSeed = 6;

// "seed 3" or "item 10": the table and the row of a shop row.
std::string Named(const IShopOds* row) {
    return (dynamic_cast<const SeedOds*>(row) ? "seed " : "item ") + std::to_string(row->Id());
}

std::vector<std::string> Names(const std::vector<const IShopOds*>& rows) {
    std::vector<std::string> names;
    for (const IShopOds* row : rows) names.push_back(Named(row));
    return names;
}

class ShopContentTest : public ShopWorld {
protected:
    ShopContent* Cell(const IShopOds* row) {
        engine::GameObject* made = Util::Instantiate(PrefabId::ShopContent, UIBuilder::defaultParent());
        auto* cell = made ? made->GetComponent<ShopContent>() : nullptr;
        if (cell) cell->Init(row);
        return cell;
    }
    static const ItemOds* Item(int id) { return ItemOds::GetData(id); }
    static const SeedOds* Seed(int id) { return SeedOds::GetData(id); }
};

TEST_F(ShopContentTest, TheItemTabListsPricedSeedsInSortOrderThenEachToolByItsLastGrade) {
    // Before the expansion: no free seed 0, no expanded-only seed 8, and the
    // tools whose last grade is for the expanded garden only (scissors 3,
    // dish 7, sprinkler 11) are left out whole.
    const std::vector<std::string> before = {"seed 1", "seed 2", "seed 3", "seed 4", "seed 5", "seed 6",
                                             "seed 7", "item 4", "item 5", "item 8", "item 12"};
    EXPECT_EQ(Names(ShopScene::ItemBuyListActivator::GetRows()), before);

    Save()->SetProgressFlag(SaveDataManager::ProgressId::ExpandGarden, true, false);
    const std::vector<std::string> after = {"seed 1", "seed 2", "seed 3", "seed 4", "seed 5", "seed 6",
                                            "seed 7", "seed 8", "item 3", "item 4", "item 5", "item 7",
                                            "item 8", "item 11", "item 12"};
    EXPECT_EQ(Names(ShopScene::ItemBuyListActivator::GetRows()), after);
}

TEST_F(ShopContentTest, TheItemTabKeepsSeedsInSortIdOrder) {
    const std::vector<const IShopOds*> rows = ShopScene::ItemBuyListActivator::GetRows();
    int last = -1;
    for (const IShopOds* row : rows) {
        const auto* seed = dynamic_cast<const SeedOds*>(row);
        if (!seed) break;
        EXPECT_LE(last, seed->SortId()) << Named(row);
        last = seed->SortId();
    }
}

struct GradeCase {
    const char* name;
    int held;
    int shown;
    bool soldOut;
};

class ShopGradeTest : public ShopContentTest, public ::testing::WithParamInterface<GradeCase> {};

TEST_P(ShopGradeTest, AGradedToolShowsTheFirstGradeAboveTheOneHeld) {
    const GradeCase& c = GetParam();
    // Tools are held by the grade bought: the count is the grade.
    if (c.held > 0) Save()->AddItem(Item(kSprinklerGrade1 + c.held - 1), c.held, false);
    // The list binds the group's last row; the cell rebinds itself.
    ShopContent* cell = Cell(Item(kSprinklerGrade2));
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->key, Item(c.shown));
    EXPECT_EQ(cell->soldOut->activeSelf(), c.soldOut);
    EXPECT_EQ(cell->button->interactable(), !c.soldOut);
}

INSTANTIATE_TEST_SUITE_P(Cases, ShopGradeTest,
                         ::testing::Values(GradeCase{"none held", 0, kSprinklerGrade1, false},
                                           GradeCase{"grade 1 held", 1, kSprinklerGrade2, false},
                                           GradeCase{"every grade held", 2, kSprinklerGrade2, true}),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             for (char& ch : name) {
                                 if (ch == ' ') ch = '_';
                             }
                             return name;
                         });

TEST_F(ShopContentTest, BuyingAGradeShowsTheNextGradeAtOnceAndTheLastGradeSellsOut) {
    ShopContent* cell = Cell(Item(kSprinklerGrade2));
    ASSERT_NE(cell, nullptr);
    ASSERT_EQ(cell->key, Item(kSprinklerGrade1));
    // The buy dialog adds the bought grade before it calls the cell back.
    Save()->AddItem(Item(kSprinklerGrade1), 1, false);
    cell->OnBought(1);
    EXPECT_EQ(cell->key, Item(kSprinklerGrade2));
    EXPECT_FALSE(cell->soldOut->activeSelf());
    Save()->AddItem(Item(kSprinklerGrade2), 1, false);
    cell->OnBought(1);
    EXPECT_EQ(cell->key, Item(kSprinklerGrade2));
    EXPECT_TRUE(cell->soldOut->activeSelf());
    EXPECT_FALSE(cell->button->interactable());
}

TEST_F(ShopContentTest, BuyingADishGradeRaisesTheDishCountAndNeverLowersIt) {
    // The free first dish is held; the shelf offers the second.
    const ItemOds* first = ItemOds::GetData([](const ItemOds& row) { return row.ItemType() == ItemOds::TypeDish; });
    const ItemOds* second = dynamic_cast<const ItemOds*>(ShopContent::NextGrade(first));
    ASSERT_NE(second, nullptr);
    Save()->AddItem(first, 1, false);
    ShopContent* cell = Cell(second);
    ASSERT_NE(cell, nullptr);
    ASSERT_EQ(cell->key, second);
    const int before = Save()->GetDishCount();
    ASSERT_LT(before, second->Data());
    Save()->AddItem(second, 1, false);
    cell->OnBought(1);
    EXPECT_EQ(Save()->GetDishCount(), second->Data());
    // A lower dish count never comes back.
    Save()->UpgradePlaceDish(before, false);
    EXPECT_EQ(Save()->GetDishCount(), second->Data());
}

struct SundayCase {
    const char* name;
    const char* zone;
    double hoursFromThursday;
    int seed;
    bool outOfSeason;
};

class ShopSundayTest : public ShopContentTest, public ::testing::WithParamInterface<SundayCase> {};

TEST_P(ShopSundayTest, OutOfSeasonSeedsSellOnlyOnTheLocalSunday) {
    const SundayCase& c = GetParam();
    FinishTutorial();
    engine::TimeZone::SetLocal(engine::TimeZone::Find(c.zone));
    clock->Advance(TimeSpan::FromHours(c.hoursFromThursday));
    EXPECT_EQ(ShopContent::IsOutSeasonSeed(Seed(c.seed)), c.outOfSeason);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ShopSundayTest,
    ::testing::Values(SundayCase{"thursday", "UTC", 0.0, kSpringSeed, true},
                      SundayCase{"sunday", "UTC", 81.0, kSpringSeed, false},
                      SundayCase{"in_season_on_a_weekday", "UTC", 0.0, kWinterSeed, false},
                      // Saturday 20:00 UTC is Sunday 05:00 in Tokyo.
                      SundayCase{"local_sunday_on_a_utc_saturday", "Asia/Tokyo", 65.0, kSpringSeed, false},
                      // Sunday 16:00 UTC is Monday 01:00 in Tokyo.
                      SundayCase{"local_monday_on_a_utc_sunday", "Asia/Tokyo", 85.0, kSpringSeed, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShopContentTest, AnOutOfSeasonCellIsGreyWithoutPricesAndShowsTheDoubledPricesOnSunday) {
    FinishTutorial();
    ShopContent* cell = Cell(Seed(kSpringSeed));
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->icon->color(), engine::Color::gray());
    EXPECT_EQ(cell->silverText->text(), "");
    EXPECT_EQ(cell->goldText->text(), "");
    EXPECT_TRUE(cell->button->interactable());

    // Sunday noon.
    clock->Advance(TimeSpan::FromHours(81.0));
    cell->Refresh();
    EXPECT_EQ(cell->icon->color(), engine::Color::white());
    EXPECT_EQ(cell->silverText->text(), "80");
    EXPECT_EQ(cell->goldText->text(), "-");
}

TEST_F(ShopContentTest, ANewRowsMarkShowsOnceOnScreenAndClearsTheRowsNewFlag) {
    const SeedOds* seed = Seed(kWinterSeed);
    ASSERT_TRUE(Save()->IsNewShop(seed));
    ShopContent* cell = Cell(seed);
    ASSERT_NE(cell, nullptr);
    Frames(2);
    EXPECT_TRUE(cell->newImage->activeSelf());
    EXPECT_FALSE(Save()->IsNewShop(seed));
    // A rebound cell starts without the mark; the row is no longer new.
    cell->Change(Seed(kSpringSeed));
    Frames(2);
    EXPECT_TRUE(cell->newImage->activeSelf()) << "the spring seed is new too";
    cell->Change(seed);
    Frames(2);
    EXPECT_FALSE(cell->newImage->activeSelf());
}

TEST_F(ShopContentTest, PricesShowADashBelowOneAndGroupTheirDigits) {
    const std::pair<int, std::string> cases[] = {{-1, "-"}, {0, "-"}, {1, "1"}, {1000, "1,000"}, {1234567, "1,234,567"}};
    for (const auto& [price, text] : cases) EXPECT_EQ(ShopContent::GetPriceString(price), text) << price;
}

TEST_F(ShopContentTest, GoodsShowTheirSizePlanterAndSeasonIconsInThatOrder) {
    // Found by their columns, so the test follows the content.
    const IGoodsOds* planter = nullptr;
    const IGoodsOds* seasonal = nullptr;
    for (const IGoodsOds* goods : GoodsLists::GetGoodsDataList(false)) {
        if (!planter && goods->Type() == GoodsType::SowingPlanter && !goods->Size().IsWide() && !goods->Size().IsTall() &&
            goods->Season() == Season::AllYear)
            planter = goods;
        if (!seasonal && goods->Type() == GoodsType::Default && goods->Season() == Season::Winter) seasonal = goods;
    }
    ASSERT_NE(planter, nullptr);
    ASSERT_NE(seasonal, nullptr);
    EXPECT_EQ(ShopContent::TypeIconSprites(planter), (std::vector<std::string>{"icon_size_s", "goodsicon_ueki"}));
    const std::vector<std::string> icons = ShopContent::TypeIconSprites(seasonal);
    ASSERT_EQ(icons.size(), 2u);
    EXPECT_EQ(icons[1], "goodsicon_kisetu_fuyu");
    EXPECT_TRUE(ShopContent::TypeIconSprites(Seed(kSpringSeed)).empty());
}

}  // namespace
}  // namespace LocalApplication::shop_test
