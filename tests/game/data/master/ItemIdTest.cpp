/*
 * Checks how one item id leads to a row in one of many tables, and the rules for tool grades and
 * shop goods that build on it. Each table other than the tools has a fixed offset, so an item id
 * splits into a table and a row id, while tools carry their item id in the row and are searched
 * first. SetUp serves a few rows for every table involved, and some tests then serve a different
 * set that replaces it completely. The shop list also depends on MasterEnvironment hooks for owned
 * items and progress.
 */
#include <gtest/gtest.h>

#include "MasterTablesFixture.h"
#include "game/data/master/OdsTables.h"

namespace LocalApplication {
namespace {

using Testing::ServeTables;
using nlohmann::json;

// Builds rows that hold nothing but an id, for tables where the lookup is all that matters.
json Ids(std::initializer_list<int> ids) {
    json rows = json::array();
    for (int id : ids) rows.push_back({{"id", id}});
    return rows;
}

class ItemIdTest : public Testing::MasterTablesTest {
protected:
    // Rows 1 to 3 share item id 1 and form one tool with three grades. Rows 5 and 6 share item id
    // 20, the first without any price. Row 4 stands alone and has its own maximum, so it covers a
    // tool that is counted instead of graded.
    void SetUp() override {
        json items = json::array({
            {{"id", 1}, {"itemType", 0}, {"itemId", 1}, {"gold", -1}, {"silver", 0}},
            {{"id", 2}, {"itemType", 0}, {"itemId", 1}, {"gold", -1}, {"silver", 500}},
            {{"id", 3}, {"itemType", 0}, {"itemId", 1}, {"gold", 50}, {"silver", -1}},
            {{"id", 4}, {"itemType", 1}, {"itemId", 10}, {"max", 99}, {"silver", 30}},
            {{"id", 5}, {"itemType", 2}, {"itemId", 20}, {"gold", -1}, {"silver", -1}},
            {{"id", 6}, {"itemType", 2}, {"itemId", 20}, {"silver", 800}},
        });
        ServeTables({{"item", items},
                     {"seed", Ids({0, 5})},
                     {"variation", Ids({7, 12})},
                     {"goods", Ids({1, 9999})},
                     {"eventGoods", Ids({3, 4})},
                     {"backgrounds", Ids({0, 7})},
                     {"gardenParts", Ids({2})},
                     {"roomParts", Ids({1})}});
    }
};

TEST_F(ItemIdTest, ItemIdsMapToTheirTableByOffset) {
    struct Case {
        int itemId;
        // A type_info cannot be copied, so the case holds a reference. The object that typeid
        // refers to lives until the program ends, so it stays valid.
        const std::type_info& table;
        int rowId;
    };
    // The offsets are 1000 for seeds, 2000 for backgrounds, 5000 for goods, 10000 for variations,
    // 100000 for garden parts, 200000 for event goods and 400000 for room parts. Goods row 9999
    // gives 14999, which lies above the variation offset and still has to reach the goods table.
    // Item id 10 is a tool and leads to row 4.
    const Case cases[] = {
        {1005, typeid(SeedOds), 5},         {10012, typeid(FlowerVariationOds), 12},
        {200003, typeid(EventGoodsOds), 3}, {400001, typeid(RoomPartsOds), 1},
        {2007, typeid(BackgroundOds), 7},   {100002, typeid(GardenPartsOds), 2},
        {14999, typeid(GoodsOds), 9999},    {10, typeid(ItemOds), 4},
    };
    for (const auto& c : cases) {
        const auto* row = ItemOds::GetItemData(c.itemId);
        ASSERT_NE(row, nullptr) << c.itemId;
        EXPECT_EQ(typeid(*row), c.table) << c.itemId;
        EXPECT_EQ(row->Id(), c.rowId) << c.itemId;
        EXPECT_EQ(row->ItemId(), c.itemId);
    }
    // These ids fall inside a range whose row does not exist, such as 1006 for seed 6, or below
    // every offset. Either way the answer is null.
    for (int absent : {2999, 1006, 0, 400000, -1}) EXPECT_EQ(ItemOds::GetItemData(absent), nullptr) << absent;
}

TEST_F(ItemIdTest, ToolsComeBeforeEveryOtherTable) {
    // A tool whose item id lands in the flower range is found first.
    ServeTables({{"item", json::array({{{"id", 1}, {"itemId", 10007}}})}, {"variation", Ids({7})}});
    EXPECT_EQ(typeid(*ItemOds::GetItemData(10007)), typeid(ItemOds));
}

TEST_F(ItemIdTest, GradesOfToolsAndMaxima) {
    const auto grade = [](int id) { return ItemOds::GetData(id)->Grade(); };
    // The grade is the row's place among the rows with the same item id, counted from 1.
    EXPECT_EQ(grade(1), 1);
    EXPECT_EQ(grade(2), 2);
    EXPECT_EQ(grade(3), 3);
    // The default dish is no grade; the priced one is the first.
    EXPECT_TRUE(ItemOds::GetData(5)->IsDefault());
    EXPECT_EQ(grade(6), 1);
    // A graded tool's maximum is the number of its grades, here 3. The counted one in row 4 uses
    // the max from its own row.
    EXPECT_EQ(ItemOds::GetData(3)->MaxValue(), 3);
    EXPECT_EQ(ItemOds::GetData(4)->MaxValue(), 99);
    EXPECT_TRUE(ItemOds::GetData(4)->IsConsumption());
    EXPECT_EQ(ItemOds::GetData(4)->ItemIcon()->name, "icon_item4");
}

TEST_F(ItemIdTest, ToolListKeepsTheHighestGradeOrDropsGradedTools) {
    auto ids = [](const std::vector<const ItemOds*>& list) {
        std::vector<int> out;
        for (const auto* row : list) out.push_back(row->Id());
        return out;
    };
    // With false, each graded tool is represented by its top row, 3 and 6, beside the ungraded row
    // 4. With true, only the ungraded one remains.
    EXPECT_EQ(ids(ItemOds::GetItemList(false)), (std::vector<int>{3, 4, 6}));
    EXPECT_EQ(ids(ItemOds::GetItemList(true)), (std::vector<int>{4}));
}

TEST_F(ItemIdTest, GoodsIdsAndTheShopList) {
    // Goods ids above 10000 are event goods, so 10004 is event row 4. The id 9999 is still an
    // ordinary row.
    ASSERT_NE(GoodsLists::GetGoodsData(10004), nullptr);
    EXPECT_EQ(typeid(*GoodsLists::GetGoodsData(10004)), typeid(EventGoodsOds));
    EXPECT_EQ(GoodsLists::GetGoodsData(10004)->Id(), 4);
    EXPECT_EQ(GoodsLists::GetGoodsData(9999)->GoodsId(), 9999);
    EXPECT_EQ(GoodsLists::GetGoodsData(5), nullptr);

    // Goods 1 costs nothing and is left out of the shop. Goods 2 and 3 differ only in their
    // release value, 7 or 8, and background 7 is the one that has a row.
    ServeTables({{"backgrounds", Ids({7})},
                 {"goods", json::array({{{"id", 1}, {"silver", 0}, {"gold", 0}},
                                        {{"id", 2}, {"silver", 10}, {"releaseTiming", 7}},
                                        {{"id", 3}, {"silver", 10}, {"releaseTiming", 8}},
                                        {{"id", 4}, {"gold", 1}, {"releaseTiming", 0}},
                                        {{"id", 5}, {"gold", 1}, {"eventId", 4}}})}});
    auto shop = [] {
        std::vector<int> ids;
        for (const auto* g : GoodsLists::GetShopGoodsDataList()) ids.push_back(g->Id());
        return ids;
    };
    // Until the hooks below report owned items and progress, nothing has been released, so the
    // list is empty although priced goods exist.
    EXPECT_EQ(shop(), std::vector<int>{});
    // Item 2008 is reported as owned as well, so ownership cannot be the reason why goods 3 stays
    // out.
    MasterEnvironment::isHaveItem = [](int itemId) { return itemId == 2007 || itemId == 2008; };
    MasterEnvironment::isProgressFlag = [](int flag) { return flag == 0; };
    // Background 8 has no row, so goods 3 never goes on sale; goods 5 names
    // an event that has no row.
    EXPECT_EQ(shop(), (std::vector<int>{2, 4}));
}

}  // namespace
}  // namespace LocalApplication
