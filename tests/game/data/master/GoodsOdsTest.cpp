// Ordinary goods rows: the values fixed by the row (ids, names, the free
// rule) and the per-place animation names that goods objects pick from.
#include <gtest/gtest.h>

#include <set>

#include "MasterTablesFixture.h"
#include "game/data/master/GoodsOds.h"

namespace LocalApplication {
namespace {

using nlohmann::json;

// Each test serves its own goods rows, and the base teardown puts the built tables back.
class GoodsOdsTest : public Testing::MasterTablesTest {};

TEST_F(GoodsOdsTest, DerivedValuesAndTheFreeRule) {
    // The four rows differ in their prices to cover the free rule, and row 3 also carries the
    // values read back below.
    Testing::ServeTables({{"goods", json::array({{{"id", 3}, {"gold", 0}, {"silver", 0}, {"type", 2},
                                                  {"charaNum", 3}, {"location", 6}},
                                                 {{"id", 4}, {"gold", -1}, {"silver", 0}},
                                                 {{"id", 5}, {"gold", 0}, {"silver", 300}},
                                                 {{"id", 6}, {"gold", 20}, {"silver", -1}}})}});
    const GoodsOds& row = *GoodsOds::GetData(3);
    EXPECT_EQ(row.GoodsId(), 3);
    // The item id is 5000 plus the row id, while the goods id is the row id unchanged.
    EXPECT_EQ(row.ItemId(), 5003);
    EXPECT_EQ(row.Type(), GoodsType::SowingPlanter);
    EXPECT_EQ(row.CharaNum(), 3);
    // Location is a set of bits, so 6 means 2 and 4 together and has to survive as a combined
    // value.
    EXPECT_EQ(static_cast<int>(row.Location()), 6);
    EXPECT_FALSE(row.IsConsumption());
    EXPECT_EQ(row.smallIconName(), "goods_small_3");
    EXPECT_EQ(row.textureName(), "goods_3");
    struct Case {
        int id;
        bool free;
    };
    // A row is free when neither price is positive: 0 with 0 and -1 with 0 both count. One
    // positive price is enough to end that, even beside a -1, as in row 6 with gold 20.
    for (const Case c : {Case{3, true}, Case{4, true}, Case{5, false}, Case{6, false}}) {
        EXPECT_EQ(GoodsOds::GetData(c.id)->IsDefault(), c.free) << "row " << c.id;
    }
}

TEST_F(GoodsOdsTest, APlaceKindsOwnAnimationComesBeforeTheRowsDefault) {
    // The table stores place kinds as plain numbers, and these must agree with PlaceType::Wall and
    // PlaceType::Table used in the checks.
    const json wall = 0, table = 2;
    Testing::ServeTables(
        {{"goods", json::array({{{"id", 1},
                                 {"goodsAnime", "plain"},
                                 {"placeGoodsAnimes", json::array({{{"placeType", table}, {"anime", "shelf"}},
                                                                   {{"placeType", wall}, {"anime", ""}}})},
                                 {"charaAnimes", json::array({"sit", "sleep"})},
                                 {"placeCharaAnimes", json::array({{{"placeType", table}, {"anime", "swing_table"}}})}},
                                {{"id", 2}}})}});
    const GoodsOds& row = *GoodsOds::GetData(1);
    EXPECT_EQ(row.GetGoodsAnime(PlaceType(PlaceType::Table)), "shelf");
    EXPECT_EQ(row.GetGoodsAnime(PlaceType(PlaceType::Wall)), "plain") << "an empty entry gives way to the default";
    // The floor has no entry of its own, so it takes the default as well.
    EXPECT_EQ(row.GetGoodsAnime(PlaceType(PlaceType::Floor)), "plain");
    EXPECT_EQ(row.GetCharaAnime(PlaceType(PlaceType::Table)), "swing_table");
    std::set<std::string> floor;
    // The floor has no entry here either, so each call picks one of the two general animations. If
    // both are equally likely, 40 calls miss one of them about twice in 2^40 runs. A call without
    // a result would add an empty string and break the comparison.
    for (int i = 0; i < 40; ++i) floor.insert(row.GetCharaAnime(PlaceType(PlaceType::Floor)).value_or(""));
    EXPECT_EQ(floor, (std::set<std::string>{"sit", "sleep"}));
    // A row with no animations at all gives no value, so callers must handle that case.
    EXPECT_EQ(GoodsOds::GetData(2)->GetCharaAnime(PlaceType(PlaceType::Floor)), std::nullopt);
}

}  // namespace
}  // namespace LocalApplication
