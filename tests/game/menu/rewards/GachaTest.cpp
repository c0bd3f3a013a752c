/*
 * Checks the rarity draw: a tier is picked by weight, then an item whose rarity equals that tier's
 * index in the weights. The cases cover empty tiers, draws with and without repeats, and input
 * that leaves nothing to draw. Where a generator is passed in it has a fixed seed, so a run can be
 * repeated exactly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "game/menu/rewards/Gacha.h"

namespace LocalApplication {
namespace {

// No table draws with the rarity draw: a small item type stands in.
struct Prize : IGachaTarget {
    int id = 0;
    // Matched against the indices of the weights; with two weights the tiers are 0 and 1, and a
    // rarity of 7 belongs to none.
    int rarity = 0;
    Prize(int i, int r) : id(i), rarity(r) {}
    int Rarity() const override { return rarity; }
};

// Keeps the order of the draw, which the shuffle test relies on.
std::vector<int> Ids(const std::vector<const Prize*>& drawn) {
    std::vector<int> ids;
    for (const Prize* p : drawn) ids.push_back(p->id);
    return ids;
}

TEST(GachaTest, ATierWithoutCandidatesFallsThroughToTheNext) {
    const Prize a(1, 0), b(2, 1), c(3, 1);
    struct Case {
        const char* what;
        std::vector<const Prize*> items;
        std::vector<int> weights;
    };
    // In the second case all the weight is on tier 0, which has no items. The draw moves on to
    // tier 1 even though its weight is 0.
    const Case cases[] = {
        {"weight only on tier 1", {&a, &b, &c}, {0, 1}},
        {"tier 0 chosen but empty", {&b, &c}, {1, 0}},
    };
    Xorshift rand(7);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (int i = 0; i < 50; ++i) {
            const auto one = Gacha::GetGacha<const Prize*>(rand, c.items, c.weights);
            ASSERT_TRUE(one.has_value());
            EXPECT_EQ((*one)->Rarity(), 1);
        }
    }
}

TEST(GachaTest, WithoutRepeatsTheDrawTakesDifferentItemsOrAllOfThemShuffled) {
    const Prize a(1, 0), b(2, 0), c(3, 1), d(4, 1);
    Xorshift rand(11);
    const std::vector<int> weights{1, 1};
    std::set<std::vector<int>> orders;
    for (int i = 0; i < 40; ++i) {
        const std::vector<const Prize*> three{&a, &b, &c};
        std::vector<int> all = Ids(Gacha::GetGacha<const Prize*>(rand, three, weights, 3, true));
        // Recorded before sorting, as the order drawn is what must vary.
        orders.insert(all);
        std::sort(all.begin(), all.end());
        EXPECT_EQ(all, (std::vector<int>{1, 2, 3}));

        const std::vector<const Prize*> four{&a, &b, &c, &d};
        std::vector<int> some = Ids(Gacha::GetGacha<const Prize*>(rand, four, weights, 3, true));
        EXPECT_EQ(some.size(), 3u);
        // A set drops duplicates, so a size of 3 means three different items.
        EXPECT_EQ(std::set<int>(some.begin(), some.end()).size(), 3u);
    }
    EXPECT_GT(orders.size(), 1u) << "all items come back in a random order";
}

TEST(GachaTest, ADrawWithNothingLeftToTakeEndsWithWhatItHas) {
    const Prize a(1, 0), b(2, 1), c(3, 7), d(4, 9);
    Xorshift rand(3);
    struct Case {
        const char* what;
        std::vector<const Prize*> items;
        std::vector<int> weights;
        int length;
        bool nonOverlap;
        std::size_t expected;
    };
    // In the second case c and d (rarities 7 and 9) fit no tier, so a and b fill two of three
    // slots. In the last, a is drawn four times, even when the empty tier 1 is picked.
    const Case cases[] = {
        {"no rarity is a tier", {&c, &d}, {1, 1}, 3, false, 0},
        {"two candidates for three slots", {&a, &b, &c, &d}, {1, 1}, 3, true, 2},
        {"no positive weight", {&a, &b}, {0, 0}, 2, false, 0},
        {"no weights at all", {&a, &b}, {}, 2, false, 0},
        {"nothing asked", {&a, &b}, {1, 1}, 0, false, 0},
        {"repeats allowed", {&a}, {1, 1}, 4, false, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Gacha::GetGacha<const Prize*>(rand, c.items, c.weights, c.length, c.nonOverlap).size(), c.expected);
    }
    const std::vector<const Prize*> none{&c, &d};
    EXPECT_FALSE(Gacha::GetGacha<const Prize*>(rand, none, std::vector<int>{1, 1}).has_value());
}

TEST(GachaTest, TheFormsWithoutAGeneratorDrawFromTheSharedOne) {
    const std::vector<Prize> items{{1, 0}, {2, 1}};
    // All the weight lies on tier 1, so the result is certain although the shared generator's
    // state is unknown.
    const std::vector<int> weights{0, 1};
    const auto one = Gacha::GetGacha<Prize>(items, weights);
    ASSERT_TRUE(one.has_value());
    EXPECT_EQ(one->id, 2);
    EXPECT_EQ(Gacha::GetGacha<Prize>(items, weights, 2, false).size(), 2u);
}

}  // namespace
}  // namespace LocalApplication
