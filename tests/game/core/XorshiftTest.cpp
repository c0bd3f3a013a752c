/*
 * Checks the xorshift generator against fixed state words and outputs, then the random helpers
 * built on it. Two techniques recur: a generator made to yield a chosen output, which lets a test
 * predict the exact result of a range or weight, and a comparison of state before and after a
 * call, which shows whether the call took the expected steps. The step count matters as much as
 * the result, since an extra or missing draw would shift the later values from the same seed.
 */
#include "game/core/Xorshift.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "game/core/UtilRandom.h"

namespace LocalApplication {
namespace {

void ExpectWords(const Xorshift& r, std::uint32_t x, std::uint32_t y, std::uint32_t z, std::uint32_t w) {
    EXPECT_EQ(r.x, x);
    EXPECT_EQ(r.y, y);
    EXPECT_EQ(r.z, z);
    EXPECT_EQ(r.w, w);
}

// A generator whose next output is exactly `output`: with x = y = z = 0 the
// step returns w ^ (w >> 19), so pick w as the inverse of that shift.
Xorshift NextOutputs(std::uint32_t output) {
    std::uint32_t w = output;
    // One pass is enough: the shift reaches only the low 13 bits, so the top 13 bits of w and
    // output agree. For 0xFFFFFFFF, w becomes 0xFFFFE000, and 0xFFFFE000 ^ 0x1FFF gives 0xFFFFFFFF
    // again.
    w = output ^ (w >> 19);
    return Xorshift(0, 0, 0, w);
}

TEST(XorshiftTest, SeedsAndStepsAsPublished) {
    Xorshift r(0x0123456789ABCDEFull);
    ExpectWords(r, 2309737967u, 19088743u, 3454992675u, 1145359564u);
    EXPECT_EQ(r.NextUInt(), 2471998750u);
    EXPECT_EQ(r.NextUInt(), 2286211694u);
    EXPECT_EQ(r.NextUInt(), 1024932956u);
}

TEST(XorshiftTest, ZeroSeedStaysZero) {
    Xorshift r(0ull);
    ExpectWords(r, 0, 0, 0, 0);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(r.NextUInt(), 0u);
}

TEST(XorshiftTest, SingleValueRangeTakesNoStep) {
    Xorshift r(0x0123456789ABCDEFull);
    EXPECT_EQ(r.NextInt(7, 7), 7);
    const std::vector<int> one = {42};
    EXPECT_EQ(Util::RandomChoice(r, one), 42);
    ExpectWords(r, 2309737967u, 19088743u, 3454992675u, 1145359564u);
}

TEST(XorshiftTest, IntRangesIncludeBothEnds) {
    struct Case {
        std::uint32_t output;
        std::int32_t min, max, expected;
    };
    // The results are those of the output modulo the number of values: -3 to 3 holds seven, so 6
    // gives 3 and 7 wraps to -3. The full int32 range holds 2^32 values, a count that does not fit
    // in 32 bits.
    const Case cases[] = {
        {0, -3, 3, -3},
        {6, -3, 3, 3},
        {7, -3, 3, -3},
        {0xFFFFFFFFu, 0, 0x7FFFFFFF, 0x7FFFFFFF},  // the low 31 bits
        {0xFFFFFFFFu, INT32_MIN, INT32_MAX, INT32_MAX},
        {5, INT32_MIN, INT32_MAX, INT32_MIN + 5},
    };
    for (const auto& c : cases) {
        Xorshift r = NextOutputs(c.output);
        // Steps a copy, so that r still has the chosen output ahead of it for NextInt.
        ASSERT_EQ(Xorshift(r).NextUInt(), c.output);
        EXPECT_EQ(r.NextInt(c.min, c.max), c.expected) << c.output;
    }
}

TEST(XorshiftTest, FloatRangeReachesMaxForTheTopOutputs) {
    struct Case {
        std::uint32_t output;
        float expected;
    };
    // 0xFFFFFFFF - 127 is 2^32 - 128, halfway between the floats 2^32 - 256 and 2^32, and the tie
    // goes to 2^32, a ratio of 1. One less rounds down, so the result stays below 10.
    const Case cases[] = {
        {0, 0.0f},
        {0xFFFFFFFFu - 127, 10.0f},
        {0xFFFFFFFFu, 10.0f},
    };
    for (const auto& c : cases) {
        Xorshift r = NextOutputs(c.output);
        EXPECT_EQ(Util::RandomFloat(r, 0.0f, 10.0f), c.expected) << c.output;
    }
    Xorshift below = NextOutputs(0xFFFFFFFFu - 128);
    EXPECT_LT(Util::RandomFloat(below, 0.0f, 10.0f), 10.0f);
}

TEST(UtilRandomTest, CertainChancesStillDraw) {
    Xorshift r(0x0123456789ABCDEFull);
    Xorshift expected = r;
    for (int i = 0; i < 50; ++i) {
        EXPECT_FALSE(Util::RandomTrueByPercent(r, 0));
        EXPECT_TRUE(Util::RandomTrueByPercent(r, 100));
        // One draw for the 0 percent call and one for the 100 percent call; a shortcut for certain
        // results would leave r behind.
        expected.NextUInt();
        expected.NextUInt();
    }
    EXPECT_EQ(r.w, expected.w);
}

TEST(UtilRandomTest, WeightedChoiceSkipsNonPositiveWeights) {
    Xorshift r(0x0123456789ABCDEFull);
    const std::uint32_t before = r.w;
    EXPECT_EQ(Util::WeightedChoice(r, std::vector<int>{}), -1);
    EXPECT_EQ(Util::WeightedChoice(r, std::vector<int>{0, 0}), -1);
    EXPECT_EQ(Util::WeightedChoice(r, std::vector<int>{-1, -5}), -1);
    EXPECT_EQ(r.w, before);  // no step
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(Util::WeightedChoice(r, std::vector<int>{0, 3, 0}), 1);
        // Had -2 been added to the total, it would be -1 and nothing could be chosen.
        EXPECT_EQ(Util::WeightedChoice(r, std::vector<int>{-2, 1}), 1);
    }
}

TEST(UtilRandomTest, WeightedChoiceGivesEarlierEntriesTheLowerDraws) {
    // weights 2, 2: draws 0, 1 pick index 0; 2, 3 pick index 1.
    const std::vector<int> weights = {2, 2};
    for (std::uint32_t output : {0u, 1u, 2u, 3u}) {
        Xorshift r = NextOutputs(output);
        EXPECT_EQ(Util::WeightedChoice(r, weights), output < 2 ? 0 : 1);
    }
}

TEST(UtilRandomTest, WeightedChoiceOverflowIsAnError) {
    Xorshift r(1ull);
    // The weights sum to 2147483648, one more than int32 holds; the call throws instead of
    // wrapping to a negative total.
    EXPECT_THROW(Util::WeightedChoice(r, std::vector<int>{INT32_MAX, 1}), std::overflow_error);
}

TEST(UtilRandomTest, WeightedValueFormsMapTheChosenIndex) {
    Xorshift r(0x0123456789ABCDEFull);
    const std::vector<int> weights = {0, 1, 0};
    const std::vector<std::string> values = {"a", "b", "c"};
    EXPECT_EQ(Util::WeightedChoice(r, weights, values, "none"), "b");
    // Index 1 is chosen but the value list has only index 0, so the fallback is returned.
    EXPECT_EQ(Util::WeightedChoice(r, weights, std::vector<std::string>{"a"}, "none"), "none");
    EXPECT_EQ(Util::WeightedChoice(r, std::vector<int>{}, values, "none"), "none");
    EXPECT_EQ(Util::WeightedChoice(r, values, [](const std::string& v) { return v == "c" ? 5 : 0; }, "none"),
              "c");
    struct Row {
        int id;
        int weight;
    };
    const std::vector<Row> rows = {{10, 0}, {20, 0}, {30, 4}};
    EXPECT_EQ(Util::WeightedChoice(r, rows, [](const Row& row) { return row.id; },
                                   [](const Row& row) { return row.weight; }, -1),
              30);
    EXPECT_EQ(Util::WeightedChoice(values, std::vector<int>{0, 0}), "");
}

TEST(UtilRandomTest, ShuffleKeepsElementsAndSkipsTinyArrays) {
    Xorshift r(0x0123456789ABCDEFull);
    const std::uint32_t before = r.w;
    std::vector<int> empty;
    std::vector<int> one = {9};
    Util::Shuffle(r, empty);
    Util::Shuffle(r, one);
    EXPECT_EQ(one, std::vector<int>{9});
    EXPECT_EQ(r.w, before);

    std::array<int, 6> values = {1, 2, 3, 4, 5, 6};
    Util::Shuffle(r, values);
    // Sorting a copy proves that no element was lost or doubled, without fixing the shuffled
    // order.
    std::array<int, 6> sorted = values;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::array<int, 6>{1, 2, 3, 4, 5, 6}));
}

TEST(UtilRandomTest, RandomWeightsSplitTheValue) {
    Xorshift r(0x0123456789ABCDEFull);
    for (int i = 0; i < 20; ++i) {
        const auto parts = Util::RandomWeights(r, 10, 3);
        ASSERT_EQ(parts.size(), 3u);
        for (int p : parts) EXPECT_GE(p, 0);
        EXPECT_EQ(parts[0] + parts[1] + parts[2], 10);
    }
    const std::uint32_t before = r.w;
    EXPECT_EQ(Util::RandomWeights(r, 10, 1), std::vector<int>{10});
    EXPECT_EQ(r.w, before);
    EXPECT_TRUE(Util::RandomWeights(r, 10, 0).empty());
    // A negative value is not split: it goes whole to the last part, so the sum still holds.
    EXPECT_EQ(Util::RandomWeights(r, -4, 3), (std::vector<int>{0, 0, -4}));
}

TEST(UtilRandomTest, RandomStringDrawsFromTheGivenCharacters) {
    Xorshift r(7ull);
    const std::string s = Util::GenerateRandomString(r, 12, "ab");
    EXPECT_EQ(s.size(), 12u);
    EXPECT_EQ(s.find_first_not_of("ab"), std::string::npos);
    EXPECT_EQ(Util::GenerateRandomString(r, 3, ""), "");
}

TEST(UtilRandomTest, SharedGeneratorCanBeReseeded) {
    Util::SetRandomSeed(0, 0x0123456789ABCDEFull);
    EXPECT_EQ(Util::GetRandom(0).NextUInt(), 2471998750u);
    Util::SetRandomSeed(0, 1, 2, 3, 4);
    EXPECT_EQ(Util::GetRandom(0).w, 4u);
}

}  // namespace
}  // namespace LocalApplication
