/*
 * Checks how flower kinds, their colour variations, seeds and special colours answer together.
 * SetUp serves one small set of linked rows before each test, where a variation names its kind
 * through flowerId and its colour by text such as "red" or "sp1". The tests then ask a kind for
 * its colours, shown item, lottery weights and sprite names, and ask the variation table for rows
 * by id, colour or feed id. The player's chosen colour and the sprite check come in through
 * MasterEnvironment hooks, which the base teardown resets. A test that serves tables itself
 * replaces the whole set from SetUp.
 */
#include <gtest/gtest.h>

#include "MasterTablesFixture.h"
#include "game/data/master/OdsTables.h"

namespace LocalApplication {
namespace {

using nlohmann::json;

// Builds one variation row. The colour goes in as its table text, where "sp1" means special colour
// 1, and the compiler turns it into a colour value.
json Variation(int id, int flowerId, const char* color, int probability) {
    return {{"id", id}, {"flowerId", flowerId}, {"color", color}, {"probability", probability}};
}

class FlowerKindTest : public Testing::MasterTablesTest {
protected:
    // The cases rest on these numbers. Kind 1000 has four variations, with a tie at 80 and its
    // special colour at 100, while 1001 and 1104 have one each. Seed 2 is listed with weight 0 for
    // both 1000 and 1100, so being listed and being drawable can be told apart.
    void SetUp() override {
        json kinds = json::array({
            {{"id", 1000}, {"type", FlowerType::Flower}, {"lotteryData", json::array({{{"seedId", 0}, {"weight", 40}}, {{"seedId", 2}, {"weight", 0}}})}},
            {{"id", 1001}, {"type", FlowerType::Flower}},
            {{"id", 1100}, {"type", FlowerType::Weed},
             {"lotteryData", json::array({{{"seedId", 0}, {"weight", 25}}, {{"seedId", 1}, {"weight", 7}}, {{"seedId", 2}, {"weight", 0}}})}},
            {{"id", 1104}, {"type", FlowerType::Weed}},
        });
        // Stored out of colour order on purpose: the kind orders its own.
        json variations = json::array({
            Variation(1, 1000, "yellow", 80), Variation(2, 1000, "red", 50), Variation(3, 1000, "white", 80),
            Variation(4, 1000, "sp1", 100), Variation(5, 1001, "blue", 101), Variation(6, 1100, "green", 1000),
            Variation(7, 1104, "green", 10),
        });
        // The two rows for special colour 1 differ in parents and chance: red with blue can give
        // it, red with white has a chance of 0. Only kind 1000 has a variation in that colour.
        Testing::ServeTables({{"kind", kinds},
                              {"variation", variations},
                              {"seed", json::array({{{"id", 0}}, {{"id", 3}}})},
                              {"specialColors", json::array({{{"id", 1}, {"combination", json::array({"red", "blue"})}, {"permyriad", 50}},
                                                             {{"id", 1}, {"combination", json::array({"red", "white"})}, {"permyriad", 0}}})}});
    }
    static const FlowerKindOds& Kind(int id) { return *FlowerKindOds::GetData(id); }
};

TEST_F(FlowerKindTest, VariationsComeInColourOrderAndFirstTakesTheLaterOfEqualChances) {
    const auto& tulip = Kind(1000);
    EXPECT_EQ(tulip.Colors(), (std::vector<FlowerColor>{FlowerColor::Red(), FlowerColor::Yellow(),
                                                        FlowerColor::White(), FlowerColor(1, true)}));
    // Normal colours 50, 80, 80 (red, yellow, white) and the special at 100:
    // the special wins; without it the tie would go to white.
    EXPECT_EQ(tulip.First(), FlowerColor(1, true));
    // Sorting by colour does not renumber anything: yellow is second in the list but is still the
    // row with id 1.
    EXPECT_EQ(tulip[FlowerColor::Yellow()]->Id(), 1);
    EXPECT_EQ(tulip[FlowerColor::Blue()], nullptr);
    EXPECT_EQ(tulip.GetColorProbability(FlowerColor::Red()), 50);
    // A colour the kind lacks has chance 0, so callers need not look the variation up first.
    EXPECT_EQ(tulip.GetColorProbability(FlowerColor::Blue()), 0);
    EXPECT_TRUE(tulip.IsSpecialColor(FlowerColor(1, true)));
    EXPECT_FALSE(tulip.IsSpecialColor(FlowerColor(2, true)));
    EXPECT_TRUE(tulip.IsRareColor(FlowerColor::Red()));
    EXPECT_TRUE(tulip.IsRareColor(FlowerColor(1, true)));  // 100 is rare
    EXPECT_FALSE(Kind(1001).IsRareColor(FlowerColor::Blue()));  // 101 is not
}

// Without a special colour the tie decides. In colour order the chances are red 50, blue 80, white
// 80, and the later of the two equal ones wins.
TEST_F(FlowerKindTest, FirstWithTiesAmongNormalColours) {
    Testing::ServeTables({{"kind", json::array({{{"id", 1}}})},
                          {"variation", json::array({Variation(1, 1, "red", 50), Variation(2, 1, "blue", 80),
                                                     Variation(3, 1, "white", 80)})}});
    EXPECT_EQ(Kind(1).First(), FlowerColor::White());
}

TEST_F(FlowerKindTest, ShownColourFollowsThePlayersChoiceWhileTheKindHasIt) {
    auto chosen = std::optional<FlowerColor>(FlowerColor::White());
    // The hook captures the variable by reference, so assigning a new colour below changes the
    // next answer without setting the hook again.
    MasterEnvironment::selectColor = [&](int) { return chosen; };
    // The item id is 10000 plus the variation id, and white is variation 3. The fallback below is
    // special colour 1, which is variation 4 and so 10004.
    EXPECT_EQ(Kind(1000).GetItemId(), 10003);
    chosen = FlowerColor::Blue();  // not a colour of the tulip: First
    EXPECT_EQ(Kind(1000).GetItemId(), 10004);
    // One variation: that one, whatever was chosen.
    EXPECT_EQ(Kind(1001).GetItemId(), 10005);
    // A colour passed in directly goes before the player's choice, which is still blue at this
    // point.
    EXPECT_EQ(Kind(1000).GetItemId(FlowerColor::Red()), 10002);
}

TEST_F(FlowerKindTest, FlowerWeightsForFieldsAndDishes) {
    struct Case {
        int kind, seed;
        bool isDish;
        int weight;
    };
    // In a dish the weights of weed 1100 shrink to a tenth, rounded down, but a positive weight
    // stays at least 1: 25 becomes 2, 7 becomes 1 and 0 stays 0. Flower 1000 keeps its 40. Seed 9
    // is not listed and weighs 0.
    const Case cases[] = {
        {1100, 0, false, 25}, {1100, 0, true, 2}, {1100, 1, true, 1}, {1100, 1, false, 7},
        {1100, 2, true, 0},   {1100, 2, false, 0}, {1100, 9, false, 0}, {1000, 0, true, 40},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Kind(c.kind).GetFlowerWeight(c.seed, c.isDish), c.weight) << c.kind << " seed " << c.seed << " dish " << c.isDish;
    }
    EXPECT_TRUE(Kind(1000).CanLottery(0));
    EXPECT_FALSE(Kind(1000).CanLottery(2));  // listed with 0
    EXPECT_FALSE(Kind(1000).CanLottery(1));  // not listed
}

TEST_F(FlowerKindTest, SpecialColoursTheParentsCanGive) {
    // The row lists red and blue, and the parents come in the other order, so the match must not
    // depend on which parent is first.
    const auto rows = Kind(1000).GetSpecialColors(FlowerColor::Blue(), FlowerColor::Red());
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]->Permyriad(), 50);
    EXPECT_TRUE(Kind(1000).GetSpecialColors(FlowerColor::Red(), FlowerColor::White()).empty());  // 0 permyriad
    // The same parents give kind 1001 nothing. Its single variation is blue, so it has no special
    // colour to pass on.
    EXPECT_TRUE(Kind(1001).GetSpecialColors(FlowerColor::Blue(), FlowerColor::Red()).empty());
}

TEST_F(FlowerKindTest, SpriteNames) {
    std::vector<std::string> asked;
    // Recording every question lets the test see which names were looked up, and also that some
    // calls asked nothing. Only icon_red is reported as absent.
    MasterEnvironment::hasSprite = [&](std::string_view atlas, std::string_view name) {
        asked.push_back(std::string(atlas) + "/" + std::string(name));
        return name != "icon_red";
    };
    // Sizes run from 1 to 3, and 0 and 4 lie just outside. They give no sprite even though the
    // hook would have said yes.
    EXPECT_FALSE(Kind(1000).GetFlowerSprite(FlowerColor::Red(), 0).has_value());
    EXPECT_FALSE(Kind(1000).GetFlowerSprite(FlowerColor::Red(), 4).has_value());
    // Without a colour the name is the size alone. With one, the colour's English name goes in
    // front, as in sp2_long.
    EXPECT_EQ(Kind(1000).GetFlowerSprite(FlowerColor::None(), 2)->name, "medium");
    EXPECT_EQ(Kind(1000).GetFlowerSprite(FlowerColor(2, true), 3)->name, "sp2_long");
    // A missing icon falls back to the short flower.
    EXPECT_EQ(Kind(1000).GetIcon(FlowerColor::Red())->name, "red_short");
    EXPECT_EQ(Kind(1000).GetIcon(FlowerColor::Yellow())->name, "icon_yellow");
    // The first recorded question belongs to the third call, which proves that sizes 0 and 4 were
    // refused before the atlas was asked.
    EXPECT_EQ(asked.front(), "Flower1000/medium");
}

TEST_F(FlowerKindTest, FeedLookupAndFixedVariations) {
    // Feed ids share one number range: a seed is 1000 plus its id, a variation 10000 plus its id.
    // So 1003 is seed 3 and 10007 is variation 7. A bare 7 has no offset and finds nothing, and
    // 1001 would be seed 1, which has no row.
    const auto* seed = FlowerVariationOds::GetFeedData(1003);
    ASSERT_NE(seed, nullptr);
    // The lookup returns a common base pointer, so typeid on the object itself is what shows which
    // table the row came from.
    EXPECT_EQ(typeid(*seed), typeid(SeedOds));
    EXPECT_EQ(typeid(*FlowerVariationOds::GetFeedData(10007)), typeid(FlowerVariationOds));
    EXPECT_EQ(FlowerVariationOds::GetFeedData(10007)->Id(), 7);
    EXPECT_EQ(FlowerVariationOds::GetFeedData(7), nullptr);
    EXPECT_EQ(FlowerVariationOds::GetFeedData(1001), nullptr);

    // These fixed rows are found by what they stand for, not by a known variation id: here they
    // are the variations of kinds 1100 and 1104.
    EXPECT_EQ(FlowerVariationOds::Weed()->Id(), 6);
    EXPECT_EQ(FlowerVariationOds::ThreeLeafClover()->Id(), 7);
    EXPECT_EQ(FlowerVariationOds::GetData(1000, FlowerColor::White())->Id(), 3);
    EXPECT_EQ(FlowerVariationOds::GetData(1000, FlowerColor(7, true)), nullptr);
    EXPECT_EQ(FlowerVariationOds::GetFirstData(4242), nullptr);
}

TEST_F(FlowerKindTest, PictureBookEquality) {
    const auto& tulip = Kind(1000);
    const auto* red = FlowerVariationOds::GetData(2);
    // A kind and its red variation count as the same picture book entry from either side, while
    // two variations of that kind do not equal each other.
    EXPECT_TRUE(tulip.IllustrationEquals(red));
    EXPECT_TRUE(red->IllustrationEquals(&tulip));
    EXPECT_FALSE(Kind(1001).IllustrationEquals(red));
    EXPECT_FALSE(red->IllustrationEquals(FlowerVariationOds::GetData(3)));
    // Going through the interface pointer checks the comparison that code holding mixed items
    // gets. A row from another table has to compare unequal instead of failing.
    const IItemOds* asItem = red;
    EXPECT_TRUE(asItem->Equals(red));
    EXPECT_FALSE(asItem->Equals(FlowerVariationOds::GetData(3)));
    EXPECT_FALSE(asItem->Equals(SeedOds::GetData(0)));
}

}  // namespace
}  // namespace LocalApplication
