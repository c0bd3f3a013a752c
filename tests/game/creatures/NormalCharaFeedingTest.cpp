// What grows when a creature eats: the place order of a seed, the lottery's
// season, event and rarity rules, colour weights, the weed at a dish, colour
// crossing, special colours and the big tree, on small fixture tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "game/core/UtilRandom.h"
#include "game/creatures/FlowerLottery.h"
#include "game/data/master/FlowerKindOds.h"
#include "game/data/master/FlowerType.h"
#include "game/data/master/FlowerVariationOds.h"
#include "game/data/master/HedgehogOds.h"
#include "game/data/master/SeedOds.h"
#include "game/data/master/MasterTablesFixture.h"

namespace LocalApplication {
namespace {

using nlohmann::json;

constexpr int kTulip = 1000;    // size 1, spring, seeds 1 and 3
constexpr int kRose = 1001;     // size 1, summer, seeds 1 and 3
constexpr int kDaisy = 1002;    // size 1, all year, seed 2
constexpr int kBush = 1003;     // size 3, all year, seed 3
constexpr int kEventLily = 1004;  // size 1, event 7 (not running), seed 4
constexpr int kForged = 1005;   // rarity beyond every array, seed 5
constexpr int kTree = 1050;     // size 10, obtained bloomed
constexpr int kWeed = FlowerKindOds::WeedId;
constexpr int kClover = FlowerKindOds::ThreeLeafCloverId;

json Kind(int id, int size, const char* season, json lottery, int rarity = 1, int type = FlowerType::Flower,
          int eventId = -1, bool isBloom = false) {
    return {{"id", id},           {"rarity", rarity}, {"type", type},       {"season", season},
            {"size", size},       {"eventId", eventId}, {"lotteryData", lottery}, {"isBloom", isBloom}};
}

json LotteryRows(std::vector<std::pair<int, int>> rows) {
    json list = json::array();
    for (auto [seed, weight] : rows) list.push_back({{"seedId", seed}, {"weight", weight}});
    return list;
}

json Variation(int id, int flowerId, const char* color, int probability) {
    return {{"id", id}, {"flowerId", flowerId}, {"color", color}, {"probability", probability}};
}

json Seed(int id, int size, const char* season) { return {{"id", id}, {"size", size}, {"season", season}}; }

class NormalCharaFeedingTest : public Testing::MasterTablesTest {
protected:
    void SetUp() override {
        Util::SetRandomSeed(0, 12345u);
        Serve(json::array());
    }

    // The fixture tables; treeMatchings vary per test.
    void Serve(json treeMatchings) {
        json kinds = json::array({
            Kind(kTulip, 1, "spring", LotteryRows({{1, 50}, {3, 50}, {6, 50}})),
            Kind(kRose, 1, "summer", LotteryRows({{1, 50}, {3, 50}})),
            Kind(kDaisy, 1, "allYear", LotteryRows({{2, 50}})),
            Kind(kBush, 3, "allYear", LotteryRows({{3, 50}})),
            Kind(kEventLily, 1, "allYear", LotteryRows({{4, 50}}), 1, FlowerType::Flower, 7),
            Kind(kForged, 1, "allYear", LotteryRows({{5, 50}}), 9),
            Kind(kTree, 10, "allYear", LotteryRows({{3, 50}}), 1, FlowerType::Flower, -1, true),
            Kind(kWeed, 1, "allYear", LotteryRows({{6, 50}}), 1, FlowerType::Weed),
            Kind(kClover, 1, "allYear", json::array(), 1, FlowerType::Weed),
        });
        json variations = json::array({
            Variation(1, kTulip, "red", 100), Variation(2, kTulip, "blue", 100), Variation(3, kTulip, "white", 100),
            Variation(4, kTulip, "sp1", 50), Variation(5, kTulip, "sp2", 50), Variation(6, kRose, "red", 500),
            Variation(7, kRose, "yellow", 500), Variation(8, kDaisy, "white", 500), Variation(9, kBush, "pink", 500),
            Variation(10, kEventLily, "white", 500), Variation(11, kForged, "white", 500),
            Variation(12, kTree, "green", 500), Variation(13, kTree, "red", 100), Variation(14, kWeed, "green", 500),
            Variation(15, kClover, "green", 500),
        });
        json seeds = json::array({Seed(1, 1, "allYear"), Seed(2, 1, "allYear"), Seed(3, 3, "allYear"),
                                  Seed(4, 1, "allYear"), Seed(5, 1, "allYear"), Seed(6, 1, "spring"),
                                  Seed(7, 1, "summer")});
        json matching = {{"pairs", json::array({
                                       {{"combination", json::array({"red", "yellow"})}, {"color", "red"}, {"probability", 100}},
                                       {{"combination", json::array({"red", "yellow"})}, {"color", "blue"}, {"probability", 100}},
                                       {{"combination", json::array({"red", "yellow"})}, {"color", "orange"}, {"probability", 100}},
                                   })}};
        json specials = json::array({
            {{"id", 1}, {"combination", json::array({"red", "blue"})}, {"permyriad", 6000}},
            {{"id", 2}, {"combination", json::array({"red", "blue"})}, {"permyriad", 4000}},
        });
        json rarity = {{"one", {10}},   {"two", {10}},   {"three", {10}},  {"four", {10}},
                       {"five", {10}},  {"six", {10}},   {"seven", {10}},  {"eight", {10}},
                       {"nine", {10}},  {"ten", {10}},   {"eleven", {10}}, {"twelve", {10}}};
        json hedgehogs = json::array({{{"id", 1}, {"likeColors", json::array({"red"})}}, {{"id", 2}}});
        Testing::ServeTables({{"kind", kinds},
                              {"variation", variations},
                              {"seed", seeds},
                              {"MatchingTable", matching},
                              {"specialColors", specials},
                              {"treeMatchings", treeMatchings},
                              {"FlowerRarity", rarity},
                              {"hedgehog", hedgehogs}});
    }

    static const SeedOds& SeedRow(int id) { return *SeedOds::GetData(id); }
    static const FlowerKindOds* KindRow(int id) { return FlowerKindOds::GetData(id); }
    static const FlowerVariationOds& Var(int id) { return *FlowerVariationOds::GetData(id); }
    static const HedgehogOds* Eater(int id) {
        for (const HedgehogOds& row : HedgehogOds::Table())
            if (row.Id() == id) return &row;
        return nullptr;
    }

    // Six single holes; groups {0,1,2} and {2,3,4} share hole 2, {3,4} is a pair.
    static HolePositions SixHoles() {
        std::vector<engine::Vector2> poses(6, engine::Vector2{0.1f, 0.1f});
        return HolePositions(poses, {{{0, 1, 2}, {}}, {{2, 3, 4}, {}}, {{3, 4}, {}}});
    }
    static HolePositions TenHoles() {
        std::vector<engine::Vector2> poses(10, engine::Vector2{0.1f, 0.1f});
        return HolePositions(poses, {{{0, 1, 2}, {}}});
    }

    FlowerLottery Lottery(int holes = 6, int eater = 2) const {
        return FlowerLottery(holes, Eater(eater), [this](const std::optional<std::vector<Season>>& choices) {
            seasonChoices.push_back(choices);
            return drawnSeason;
        });
    }

    mutable std::vector<std::optional<std::vector<Season>>> seasonChoices;
    Season drawnSeason = Season::Spring;
};

TEST_F(NormalCharaFeedingTest, PlacesAreTriedInTheOrderOfTheSeedsSize) {
    const HolePositions six = SixHoles();
    const HolePositions ten = TenHoles();
    struct Case {
        const HolePositions* layout;
        int size;
        std::vector<int> groupsFirst;  // any order
        std::vector<int> thenInOrder;
    };
    const std::vector<Case> cases = {
        {&six, 1, {}, {0, 1, 2, 3, 4, 5}},
        {&six, 3, {6, 7}, {0, 1, 2, 3, 4, 5}},
        {&six, 2, {8}, {0, 1, 2, 3, 4, 5}},
        {&six, 4, {}, {0, 1, 2, 3, 4, 5}},
        {&ten, 10, {-1}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {&six, -2, {}, {0, 1, 2, 3, 4, 5}},
    };
    for (const Case& c : cases) {
        for (int round = 0; round < 5; ++round) {
            const std::vector<int> order = FlowerLottery::SeedPlaceOrder(*c.layout, c.size);
            ASSERT_EQ(order.size(), c.groupsFirst.size() + c.thenInOrder.size()) << "size " << c.size;
            std::vector<int> groups(order.begin(), order.begin() + static_cast<long>(c.groupsFirst.size()));
            std::sort(groups.begin(), groups.end());
            EXPECT_EQ(groups, c.groupsFirst) << "size " << c.size;
            EXPECT_EQ(std::vector<int>(order.begin() + static_cast<long>(c.groupsFirst.size()), order.end()),
                      c.thenInOrder)
                << "size " << c.size;
        }
    }
}

TEST_F(NormalCharaFeedingTest, AnySizeSeedTriesEveryPlaceAndBiggerPlacesTendToComeFirst) {
    const HolePositions ten = TenHoles();
    std::map<int, int> firsts;
    for (int round = 0; round < 2000; ++round) {
        std::vector<int> order = FlowerLottery::SeedPlaceOrder(ten, 0);
        ++firsts[order.front()];
        std::sort(order.begin(), order.end());
        ASSERT_EQ(order, (std::vector<int>{-1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    }
    // The whole back draws from 0..4000 against 0..1300 for each single
    // hole and 0..1900 for the group: it leads far more often than any hole.
    EXPECT_GT(firsts[-1], 1000);
    EXPECT_GT(firsts[10], firsts[0]);
    // A back of fewer than 10 holes never offers the whole back.
    const std::vector<int> six = FlowerLottery::SeedPlaceOrder(SixHoles(), 0);
    EXPECT_EQ(std::count(six.begin(), six.end(), -1), 0);
    EXPECT_EQ(six.size(), 9u);
}

TEST_F(NormalCharaFeedingTest, ArrivalFillsEachFreePlaceOnceAndSkipsGroupsWithATakenHole) {
    const HolePositions six = SixHoles();
    for (int round = 0; round < 20; ++round) {
        const auto plan = Lottery().SeedPlan(six, SeedRow(3), {0, 1, 2, 3, 4, 5});
        // The two groups of three share hole 2: exactly one of them grows the
        // bush, the rest are single flowers.
        std::multiset<int> covered;
        int bushes = 0;
        for (const auto& [place, variation] : plan) {
            for (int hole : six.GetHoles(place)) covered.insert(hole);
            if (variation->FlowerId() == kBush) {
                ++bushes;
                EXPECT_TRUE(place == 6 || place == 7);
            } else {
                EXPECT_LT(place, 6);
                EXPECT_EQ(variation->Size(), 1);
            }
        }
        EXPECT_EQ(bushes, 1);
        EXPECT_EQ(covered, (std::multiset<int>{0, 1, 2, 3, 4, 5}));
    }
    // Holes already taken stay out of the plan.
    for (const auto& [place, variation] : Lottery().SeedPlan(six, SeedRow(1), {1, 4}))
        EXPECT_TRUE(place == 1 || place == 4);
}

TEST_F(NormalCharaFeedingTest, KindsOfAnEventThatIsNotRunningNeverGrow) {
    const HolePositions six = SixHoles();
    EXPECT_EQ(Lottery().LotteryFlower(SeedRow(4), false, std::vector<int>{1}), nullptr);
    // Arrival: nothing grows, every hole stays free.
    EXPECT_TRUE(Lottery().SeedPlan(six, SeedRow(4), {0, 1, 2, 3, 4, 5}).empty());
    // A dish grows the weed instead.
    const auto dish = Lottery().DishPlan(six, std::vector<int>{0, 1, 2}, &SeedRow(4), nullptr);
    ASSERT_TRUE(dish.has_value());
    EXPECT_EQ(dish->second->FlowerId(), kWeed);
    EXPECT_LE(dish->first, 2);
}

TEST_F(NormalCharaFeedingTest, ARarityBeyondItsArrayWeighsNothing) {
    EXPECT_EQ(Lottery().LotteryFlower(SeedRow(5), false, std::vector<int>{1}), nullptr);
}

TEST_F(NormalCharaFeedingTest, AllYearSeedsDrawTheSeasonFromTheSceneUnlessACandidateIsAllYear) {
    struct Case {
        int seed;
        Season drawn;
        std::optional<std::vector<Season>> expectedChoices;
        std::set<int> kinds;  // what can grow
        bool drawsSeason;
    };
    const std::vector<Case> cases = {
        // Tulip (spring) and rose (summer): the choice is between their seasons.
        {1, Season::Spring, std::vector<Season>{Season::Spring, Season::Summer}, {kTulip}, true},
        {1, Season::Summer, std::vector<Season>{Season::Spring, Season::Summer}, {kRose}, true},
        // The bush is all-year: every season may be drawn (no candidates).
        {3, Season::Winter, std::nullopt, {kBush}, true},
        // A spring seed keeps its own season: no draw.
        {6, Season::Summer, std::nullopt, {kTulip, kWeed}, false},
    };
    for (const Case& c : cases) {
        drawnSeason = c.drawn;
        seasonChoices.clear();
        std::set<int> grown;
        const std::vector<int> sizes{1, 3};
        for (int i = 0; i < 200; ++i)
            if (const FlowerVariationOds* v = Lottery().LotteryFlower(SeedRow(c.seed), false, sizes))
                grown.insert(v->FlowerId());
        EXPECT_EQ(grown, c.kinds) << "seed " << c.seed;
        if (c.drawsSeason) {
            ASSERT_FALSE(seasonChoices.empty());
            EXPECT_EQ(seasonChoices.front(), c.expectedChoices) << "seed " << c.seed;
        } else {
            EXPECT_TRUE(seasonChoices.empty()) << "seed " << c.seed;
        }
    }
}

TEST_F(NormalCharaFeedingTest, LikedColoursWeighTwiceAtArrivalAndTenTimesWhenAFlowerIsFed) {
    // Tulip: red, blue and white at 100 each. Creature 1 likes red.
    struct Case {
        int eater;
        bool isFlower;
        double redShare;
    };
    const std::vector<Case> cases = {{2, false, 1.0 / 3}, {1, false, 2.0 / 4}, {1, true, 10.0 / 12}};
    for (const Case& c : cases) {
        const FlowerLottery lottery = Lottery(6, c.eater);
        int red = 0;
        constexpr int draws = 6000;
        for (int i = 0; i < draws; ++i) {
            const FlowerColor color = lottery.ChoiceColor(KindRow(kTulip), c.isFlower, false, {});
            ASSERT_FALSE(color.IsSpecial());
            red += color == FlowerColor::Red();
        }
        EXPECT_NEAR(static_cast<double>(red) / draws, c.redShare, 0.03) << "eater " << c.eater;
    }
    // Ignoring every plain colour falls back to all of them.
    const FlowerColor all[] = {FlowerColor::Red(), FlowerColor::Blue(), FlowerColor::White()};
    EXPECT_NE(Lottery().ChoiceColor(KindRow(kTulip), false, false, all), FlowerColor::None());
    EXPECT_EQ(Lottery().ChoiceColor(nullptr, false, false, {}), FlowerColor::None());
}

TEST_F(NormalCharaFeedingTest, AWeedKindWeighsATenthAtADishOnly) {
    // Seed 6 (spring): tulip 50 and weed 50; at a dish the weed weighs 5.
    struct Case {
        bool isDish;
        double weedShare;
    };
    for (const Case& c : {Case{false, 0.5}, Case{true, 5.0 / 55}}) {
        int weeds = 0;
        constexpr int draws = 6000;
        for (int i = 0; i < draws; ++i) {
            const FlowerVariationOds* v = Lottery().LotteryFlower(SeedRow(6), c.isDish, std::vector<int>{1});
            ASSERT_NE(v, nullptr);
            weeds += v->FlowerId() == kWeed;
        }
        EXPECT_NEAR(static_cast<double>(weeds) / draws, c.weedShare, 0.03) << "dish " << c.isDish;
    }
}

TEST_F(NormalCharaFeedingTest, TwoKindsCrossIntoTheFirstKindNeverInTheFirstsColour) {
    // Tulip red with rose yellow: the pairs give red, blue or orange; the
    // tulip has no orange and the first's red is ignored, so blue it is.
    const HolePositions six = SixHoles();
    for (int i = 0; i < 200; ++i) {
        const auto dish = Lottery().DishPlan(six, std::vector<int>{0, 1, 2, 3, 4, 5}, &Var(1), &Var(7));
        ASSERT_TRUE(dish.has_value());
        EXPECT_EQ(dish->second->Id(), 2);
    }
    // Without a matching pair the colour comes from the first's kind, again
    // never the first's colour: rose yellow first, tulip blue second.
    for (int i = 0; i < 200; ++i) {
        const auto dish = Lottery().DishPlan(six, std::vector<int>{0}, &Var(7), &Var(2));
        ASSERT_TRUE(dish.has_value());
        EXPECT_EQ(dish->second->Id(), 6);  // rose red
        EXPECT_EQ(dish->first, 0);
    }
}

TEST_F(NormalCharaFeedingTest, TwoFlowersOfOneKindWhoseSpecialChancesReach10000AlwaysGiveASpecialColour) {
    const HolePositions six = SixHoles();
    std::set<int> grown;
    for (int i = 0; i < 300; ++i) {
        const auto dish = Lottery().DishPlan(six, std::vector<int>{0, 1, 2, 3, 4, 5}, &Var(1), &Var(2));
        ASSERT_TRUE(dish.has_value());
        ASSERT_TRUE(dish->second->IsSpecialColor());
        grown.insert(dish->second->Id());
    }
    EXPECT_EQ(grown, (std::set<int>{4, 5}));
    // A pair without special rows crosses plain: red with white, ignoring both.
    for (int i = 0; i < 100; ++i) {
        const auto dish = Lottery().DishPlan(six, std::vector<int>{0}, &Var(1), &Var(3));
        ASSERT_TRUE(dish.has_value());
        EXPECT_EQ(dish->second->Id(), 2);
    }
}

TEST_F(NormalCharaFeedingTest, TheBigTreeGrowsOnlyOnAFreeWholeBack) {
    Serve(json::array({{{"id", kTulip}, {"bigTreeId", kTree}, {"permyriad", 10000}}}));
    const HolePositions ten = TenHoles();
    const std::vector<int> all{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    for (int i = 0; i < 50; ++i) {
        const auto dish = Lottery(10).DishPlan(ten, all, &Var(1), &Var(3));
        ASSERT_TRUE(dish.has_value());
        EXPECT_EQ(dish->second->FlowerId(), kTree);
        EXPECT_EQ(dish->first, -1);
    }
    // One hole taken: no roll, a plain cross in the tulip.
    const std::vector<int> nine{1, 2, 3, 4, 5, 6, 7, 8, 9};
    for (int i = 0; i < 50; ++i) {
        const auto dish = Lottery(10).DishPlan(ten, nine, &Var(1), &Var(3));
        ASSERT_TRUE(dish.has_value());
        EXPECT_EQ(dish->second->FlowerId(), kTulip);
    }
    // Flowers of two kinds never roll for a tree.
    const auto crossed = Lottery(10).DishPlan(ten, all, &Var(1), &Var(7));
    ASSERT_TRUE(crossed.has_value());
    EXPECT_EQ(crossed->second->FlowerId(), kTulip);
    // A big tree is never drawn for an any-size seed at a dish.
    EXPECT_EQ(Lottery(10).LotteryFlower(SeedRow(3), true, std::vector<int>{10}), nullptr);
}

TEST_F(NormalCharaFeedingTest, DishesThatCannotGrowGiveTheWeedAndAFullBackEatsNothing) {
    const HolePositions six = SixHoles();
    struct Case {
        const char* what;
        const IFeedOds* feed;
        std::vector<int> free;
        int kind;
    };
    const std::vector<Case> cases = {
        // A three-hole seed with only a single hole free tries size 1.
        {"three-hole seed on one hole", &SeedRow(3), {5}, kTulip},
        // The bush fits no free group; fed alone it keeps its kind and fails.
        {"three-hole flower on one hole", &Var(9), {5}, kWeed},
        {"no feed", nullptr, {0, 1}, kWeed},
    };
    for (const Case& c : cases) {
        const auto dish = Lottery().DishPlan(six, c.free, c.feed, nullptr);
        ASSERT_TRUE(dish.has_value()) << c.what;
        EXPECT_TRUE(dish->second->FlowerId() == c.kind ||
                    (c.kind == kTulip && dish->second->FlowerId() == kRose))
            << c.what;
        EXPECT_TRUE(std::find(c.free.begin(), c.free.end(), dish->first) != c.free.end()) << c.what;
    }
    EXPECT_FALSE(Lottery().DishPlan(six, std::vector<int>{}, &SeedRow(1), nullptr).has_value());
}

TEST_F(NormalCharaFeedingTest, FreeHolesIgnoreRecordsAtHoleIdsTheLayoutLacks) {
    const HolePositions six = SixHoles();
    struct Case {
        std::vector<int> records;
        std::vector<int> free;
    };
    const std::vector<Case> cases = {
        {{}, {0, 1, 2, 3, 4, 5}},
        {{1, 8}, {0, 2, 5}},           // a single hole and the pair {3, 4}
        {{50, -5, 9}, {0, 1, 2, 3, 4, 5}},  // ids outside -1..8 cover nothing
        {{-1}, {}},
        {{6}, {3, 4, 5}},
    };
    for (const Case& c : cases) EXPECT_EQ(FlowerLottery::FreeHoles(six, c.records), c.free);
    const std::map<int, std::vector<int>> places = FlowerLottery::FreePlaces(six, std::vector<int>{2, 3, 4, 5});
    EXPECT_EQ(places.at(1), (std::vector<int>{2, 3, 4, 5}));
    EXPECT_EQ(places.at(3), (std::vector<int>{7}));
    EXPECT_EQ(places.at(2), (std::vector<int>{8}));
    EXPECT_FALSE(places.contains(10));
}

}  // namespace
}  // namespace LocalApplication
