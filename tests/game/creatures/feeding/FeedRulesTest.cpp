// The rules of what a creature can eat and which flower dishes go together,
// over hole layouts made here and the content's seeds and flowers.
#include <gtest/gtest.h>

#include "game/creatures/feeding/FeedFit.h"
#include "game/creatures/feeding/FeedPairs.h"
#include "game/creatures/feeding/FeedWorld.h"
#include "game/data/save/HolePositions.h"

namespace LocalApplication::feedtest {
namespace {

class FeedRulesTest : public FeedWorld {};

// Three holes with 0 and 1 forming a two-hole slot; twelve single holes.
HolePositions SmallBack() { return HolePositions({{0, 0}, {0, 1}, {0, 2}}, {{{0, 1}, {0, 0.5f}}}); }
// The holes all lie on one point and no slot of several holes is listed, so a whole-back size can
// come from the number of holes alone.
HolePositions BigBack(int holes) { return HolePositions(std::vector<engine::Vector2>(holes, {0, 0}), {}); }
std::vector<int> All(int holes) {
    std::vector<int> v;
    for (int i = 0; i < holes; ++i) v.push_back(i);
    return v;
}

TEST_F(FeedRulesTest, FreeSlotSizesKeepOnlyWhollyEmptySlotsInLayoutOrder) {
    // A size appears once however many slots have it: three free holes and the free pair give {1,
    // 2}. The whole back is offered as size 10 from ten holes up and needs each of them free, so
    // eleven free holes of twelve still give {1}.
    const struct {
        const char* name;
        HolePositions layout;
        std::vector<int> empty, sizes;
    } cases[] = {
        {"all empty", SmallBack(), {0, 1, 2}, {1, 2}},
        {"half a pair taken", SmallBack(), {1, 2}, {1}},
        {"only the pair", SmallBack(), {0, 1}, {1, 2}},
        {"nothing empty", SmallBack(), {}, {}},
        {"a whole back of ten", BigBack(10), All(10), {1, 10}},
        {"nine holes have no whole back", BigBack(9), All(9), {1}},
        {"one of twelve taken", BigBack(12), {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FeedFit::ValidHoleCounts(c.layout, c.empty), c.sizes);
    }
}

TEST_F(FeedRulesTest, AFeedFitsAFreeSlotOfItsSizeAndASeedAnyBack) {
    const FlowerVariationOds* one = Flower(1);
    const FlowerVariationOds* two = Flower(2);
    const FlowerVariationOds* four = Flower(4);
    const FlowerVariationOds* tree = Flower(10);
    ASSERT_TRUE(one && two && four && tree);
    ASSERT_NE(FreeSeed(), nullptr);
    // In the case of the real holes the list has twelve entries for twelve holes, but 40 is no
    // hole of this back and hole 0 is missing, so comparing lengths would accept the tree. A null
    // feed fits nothing.
    const struct {
        const char* name;
        const IFeedOds* feed;
        HolePositions layout;
        std::vector<int> empty;
        bool fits;
    } cases[] = {
        {"a seed on one free hole", FreeSeed(), SmallBack(), {2}, true},
        {"size 1 on one free hole", one, SmallBack(), {2}, true},
        {"size 2 on the free pair", two, SmallBack(), {0, 1, 2}, true},
        {"size 2 with half its pair taken", two, SmallBack(), {1, 2}, false},
        {"size 4 without such a slot", four, SmallBack(), {0, 1, 2}, false},
        {"a tree on a free back of twelve", tree, BigBack(12), All(12), true},
        {"a tree with one of twelve taken", tree, BigBack(12), {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, false},
        {"a tree on nine free holes", tree, BigBack(9), All(9), false},
        {"a tree counts only real holes", tree, BigBack(12), {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 40}, false},
        {"no row", nullptr, SmallBack(), {0, 1, 2}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Sizes and empty holes must describe the same back, so both calls get the same layout and
        // list.
        const auto sizes = FeedFit::ValidHoleCounts(c.layout, c.empty);
        EXPECT_EQ(FeedFit::Fits(c.feed, c.layout, c.empty, sizes), c.fits);
    }
}

TEST_F(FeedRulesTest, EachFlowerDishPairsWithTheNextLaterFlowerOfItsSize) {
    const int a2 = Flower(2)->ItemId(), b2 = Flower(2, 1) ? Flower(2, 1)->ItemId() : a2;
    const int a4 = Flower(4)->ItemId(), a1 = Flower(1)->ItemId();
    const int seed = FreeSeed()->ItemId();
    using Pairs = std::vector<std::pair<int, int>>;
    // Pairs are places in the row as given: an unknown id is not removed here, so {a2, 99999, a2}
    // pairs 0 with 2. A dish joins one pair at most: of three alike, 0 takes 1 and 2 stays alone,
    // and in {a1, a2, a1, a1} place 3 is left over.
    const struct {
        const char* name;
        std::vector<int> dishes;
        Pairs pairs;
    } cases[] = {
        {"two sizes interleaved", {a2, a4, b2, a4}, {{0, 2}, {1, 3}}},
        {"three of a size", {a2, a2, a2}, {{0, 1}}},
        {"across a seed", {a2, seed, b2}, {{0, 2}}},
        {"seeds never pair", {seed, seed}, {}},
        {"the first later one", {a1, a2, a1, a1}, {{0, 2}}},
        {"an unknown id is no flower", {a2, 99999, a2}, {{0, 2}}},
        {"nothing", {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The order of the pairs counts too: they follow the place of their earlier dish.
        EXPECT_EQ(FeedPairs::Find(c.dishes), c.pairs);
    }
}

}  // namespace
}  // namespace LocalApplication::feedtest
