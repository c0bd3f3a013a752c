// After start-up's GameServices::Install the inventory's and the shop's
// goods lists sort with the garden's goods sorter, so an order chosen in one
// holds in the others until the title's cache reset.
#include <gtest/gtest.h>

#include <vector>

#include "app/GameServices.h"
#include "game/core/ClockFixture.h"
#include "game/core/scenes/TitleScene.h"
#include "game/data/master/GoodsLists.h"
#include "game/garden/goods/GoodsSorter.h"
#include "game/menu/MenuEnvironment.h"

namespace LocalApplication {
namespace {

class GoodsSorterWiringTest : public testing_support::ClockTest {
protected:
    void SetUp() override {
        ClockTest::SetUp();
        GameServices::Install();
        GoodsSorter::Reset();
    }
    void TearDown() override {
        GoodsSorter::Reset();
        ClockTest::TearDown();
    }
};

TEST_F(GoodsSorterWiringTest, TheMenuListsSortWithTheGardensSettingUntilTheTitleResetsIt) {
    ASSERT_TRUE(MenuEnvironment::HasGoodsSorter()) << "the sort button is enabled";
    std::vector<const IGoodsOds*> rows;
    for (const IGoodsOds* row : GoodsLists::GetGoodsDataList(false)) rows.push_back(row);
    ASSERT_GT(rows.size(), 2u);

    GoodsSorter& garden = GoodsSorter::instance();
    garden.orderType = GoodsSorter::SizeOrder;
    garden.isDescending = true;
    const auto chosen = garden.Sort(rows);
    ASSERT_NE(chosen, MenuEnvironment::SortGoodsById(rows)) << "the content must tell the orders apart";
    EXPECT_EQ(MenuEnvironment::SortGoods(rows), chosen);

    TitleScene::ResetCaches();
    EXPECT_EQ(garden.orderType, GoodsSorter::NumberOrder);
    EXPECT_FALSE(garden.isDescending);
    EXPECT_EQ(MenuEnvironment::SortGoods(rows), MenuEnvironment::SortGoodsById(rows));
}

}  // namespace
}  // namespace LocalApplication
