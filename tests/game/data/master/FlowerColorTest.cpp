/*
 * Pins down how flower colours behave as values and how the crossing tables use them. A colour is
 * a number plus a special flag: equality, sorting, hashing and the stored code respect the flag,
 * while the pair code from the & operator drops it. For that reason the crossing lookups are also
 * asked with a flagged parent, which must find nothing although its pair code equals that of a
 * normal colour. Tests that need rows serve their own tables first, because the base fixture
 * resets them after each test.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "MasterTablesFixture.h"
#include "game/data/master/FlowerRarity.h"
#include "game/data/master/MatchingTable.h"
#include "game/data/master/OdsTables.h"

namespace LocalApplication {
namespace {

using nlohmann::json;

class FlowerColorTest : public Testing::MasterTablesTest {};

TEST_F(FlowerColorTest, PairCodesIgnoreOrderAndFlags) {
    const FlowerColor sp3(3, true);
    struct Case {
        FlowerColor a, b;
        int code;
    };
    // The expected codes fit 20 times the smaller number plus the larger. Red 1 and blue 3 give 20
    // + 3 = 23 in either order, and white 7 with itself gives 140 + 7 = 147. Special colour 3 has
    // the same number as blue, so it shares the code 23.
    const Case cases[] = {
        {FlowerColor::Red(), FlowerColor::Blue(), 23}, {FlowerColor::Blue(), FlowerColor::Red(), 23},
        {FlowerColor::White(), FlowerColor::White(), 147}, {FlowerColor::None(), FlowerColor::Green(), 9},
        {sp3, FlowerColor::Red(), 23},
    };
    for (const auto& c : cases) EXPECT_EQ(c.a & c.b, c.code) << int(c.a.color) << "&" << int(c.b.color);
}

TEST_F(FlowerColorTest, EqualityHashAndOrder) {
    EXPECT_NE(FlowerColor(3, true), FlowerColor(3, false));
    // The hash of a special colour is the bitwise complement of its number, ~3 = -4. It is
    // negative, so it cannot meet the hash of a normal colour, which is the number itself.
    EXPECT_EQ(FlowerColor(3, true).GetHashCode(), -4);
    EXPECT_EQ(FlowerColor(3, false).GetHashCode(), 3);

    // The flag outranks the number in the order: special colour 1 sorts after green although its
    // number is lower.
    std::vector<FlowerColor> colors = {FlowerColor(2, true), FlowerColor::Green(), FlowerColor::None(),
                                       FlowerColor(1, true), FlowerColor::Red()};
    std::sort(colors.begin(), colors.end());
    EXPECT_EQ(colors, (std::vector<FlowerColor>{FlowerColor::None(), FlowerColor::Red(), FlowerColor::Green(),
                                                FlowerColor(1, true), FlowerColor(2, true)}));
    // The stored code has to carry the flag, or special colour 12 would come back as a normal
    // colour.
    EXPECT_EQ(FlowerColor::FromCode(FlowerColor(12, true).ToCode()), FlowerColor(12, true));
}

TEST_F(FlowerColorTest, NamesKeysIconsAndDisplayColours) {
    EXPECT_EQ(FlowerColor(12, true).ToEnglish(), "sp12");
    EXPECT_EQ(FlowerColor::Purple().ToEnglish(), "Purple");
    // The number 10 has no name, which gives an empty string and not an error. The number 11 below
    // likewise gives the empty hash.
    EXPECT_EQ(FlowerColor(10).ToEnglish(), "");
    EXPECT_EQ(FlowerColor(12, true).ToColor(), DisplayColor::FromBytes(189, 131, 45));
    EXPECT_EQ(FlowerColor::Blue().ToColor(), DisplayColor::FromBytes(72, 142, 221));
    EXPECT_EQ(FlowerColor::None().ToColor(), (DisplayColor{0.5f, 0.5f, 0.5f, 1}));
    EXPECT_EQ(FlowerColor::Orange().ColorIconId(), "color_orange");
    // A special colour takes a shared icon name without its number, unlike its English name, which
    // would be sp4.
    EXPECT_EQ(FlowerColor(4, true).ColorIconId(), "color_sp");
    EXPECT_FALSE(FlowerColor::None().ColorIconId().has_value());
    EXPECT_EQ(FlowerColor::Red().ToLocalizableName(), LocalizationHash("あかいろ"));
    EXPECT_EQ(FlowerColor(11).ToLocalizableName(), LocalizationHash::Empty());
}

TEST_F(FlowerColorTest, SpecialColourRowsAndChildColours) {
    // Two rows share the special colour id 1 with different parents, so one special colour can
    // come from more than one pair. The row for id 2 has a chance of 0, and so has one of the two
    // matching rows for red and blue.
    Testing::ServeTables(
        {{"specialColors", json::array({{{"id", 1}, {"nameText", "にじいろ"}, {"combination", json::array({"red", "blue"})}, {"permyriad", 50}},
                                        {{"id", 1}, {"nameText", "にじいろ"}, {"combination", json::array({"purple", "yellow"})}, {"permyriad", 30}},
                                        {{"id", 2}, {"combination", json::array({"white", "black"})}, {"permyriad", 0}}})},
         {"MatchingTable", {{"pairs", json::array({{{"combination", json::array({"red", "blue"})}, {"color", "purple"}, {"probability", 20}},
                                                   {{"combination", json::array({"red", "blue"})}, {"color", "red"}, {"probability", 0}},
                                                   {{"combination", json::array({"red", "red"})}, {"color", "red"}, {"probability", 100}}})}}}});
    const auto rows = SpecialColorOds::GetDataList(FlowerColor(1, true));
    ASSERT_EQ(rows.size(), 2u);
    // Rows of the same special colour are still different rows, so Equals has to look further than
    // the id.
    EXPECT_FALSE(rows[0]->Equals(rows[1]));
    EXPECT_TRUE(rows[0]->IsMatch(FlowerColor::Blue(), FlowerColor::Red()));
    // The pair code alone would accept this, since special colour 3 and red also give 23. The
    // match has to check the flag separately.
    EXPECT_FALSE(rows[0]->IsMatch(FlowerColor(3, true), FlowerColor::Red()));
    // The parents are right here, but a row with 0 permyriad does not match any more than a wrong
    // pair would.
    EXPECT_FALSE(SpecialColorOds::GetData(FlowerColor(2, true))->IsMatch(FlowerColor::White(), FlowerColor::Black()));
    EXPECT_EQ(SpecialColorOds::GetData(FlowerColor::Red()), nullptr);
    EXPECT_TRUE(SpecialColorOds::GetDataList(FlowerColor::Red()).empty());
    EXPECT_FALSE(SpecialColorOds::IsContainsData(FlowerColor(9, true)));
    EXPECT_EQ(FlowerColor(1, true).ToLocalizableName(), LocalizationHash("にじいろ"));
    EXPECT_EQ(FlowerColor::GetSpecialColor(*rows[0]), FlowerColor(1, true));

    const auto pairs = MatchingTable::GetPairs(FlowerColor::Blue(), FlowerColor::Red());
    // Two rows list red and blue, asked for here in the other order. The one with probability 0 is
    // left out, which leaves purple alone.
    ASSERT_EQ(pairs.size(), 1u);
    EXPECT_EQ(pairs[0].Color(), FlowerColor::Purple());
    // Flags are ignored by the code but a special parent never crosses.
    EXPECT_TRUE(MatchingTable::GetPairs(FlowerColor(3, true), FlowerColor::Red()).empty());
    EXPECT_TRUE(MatchingTable::GetPairs(FlowerColor::None(), FlowerColor::Red()).empty());
}

TEST_F(FlowerColorTest, RarityWeightsByHoleCount) {
    json rarity = json::object();
    // Each array begins with its own position counted from 1, so the first weight read back tells
    // which array was picked.
    for (int i = 0; i < FlowerRarity::arrayCount; ++i) rarity[FlowerRarity::fieldNames[i]] = json::array({i + 1, 1});
    Testing::ServeTables({{"FlowerRarity", rarity}});
    // Hole counts run from 1 to 12 and pick the array at count - 1. Both 0 and 13 fall outside and
    // give an empty list, so callers must expect one.
    EXPECT_TRUE(FlowerRarity::GetRarityWeights(0).empty());
    EXPECT_TRUE(FlowerRarity::GetRarityWeights(13).empty());
    ASSERT_EQ(FlowerRarity::GetRarityWeights(12).size(), 2u);
    EXPECT_EQ(FlowerRarity::GetRarityWeights(12)[0], 12);
    EXPECT_EQ(FlowerRarity::GetRarityWeights(1)[0], 1);
}

}  // namespace
}  // namespace LocalApplication
