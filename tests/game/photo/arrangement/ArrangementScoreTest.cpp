// The score of an arrangement: halving repeats within a variation only, the
// lucky bonus once, the stars against the thresholds and the shown digits.
#include "game/photo/arrangement/ArrangementScore.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace LocalApplication {
namespace {

// Variations 1 and 2 are worth 8 (kinds 10 and 20), 3 is worth nothing
// (kind 30), 4 is worth 10 (kind 10).
const std::map<int, std::pair<int, int>> kVariations{{1, {8, 10}}, {2, {8, 20}}, {3, {0, 30}}, {4, {10, 10}}};

// Flowers are variation ids. The default lucky kind of -1 matches no kind in the table, and the
// bonus is fixed at 100.
int Score(std::vector<int> flowers, int lucky = -1) {
    // The lookups use at, which throws for an unknown variation, so a mistyped case fails instead
    // of scoring nothing.
    return ArrangementScore::Score(
        flowers, [](int v) { return kVariations.at(v).first; }, [](int v) { return kVariations.at(v).second; }, lucky,
        100);
}

TEST(ArrangementScoreTest, RepeatsOfAVariationCountLessDownToOne) {
    struct Case {
        std::vector<int> flowers;
        int lucky;
        int score;
        const char* why;
    };
    // Each repeat halves the last value, rounding down but not below 1, unless the variation is
    // worth 0. With {1, 1, 4} and lucky kind 10 the sum is 8 + 4 + 10 = 22, plus 100 once.
    // Variations 1 and 4 share that kind but do not halve each other.
    const Case cases[] = {
        {{}, -1, 0, "no bloom"},
        {{1, 1, 1}, -1, 14, "8 + 4 + 2"},
        {{1, 1, 1, 1, 1, 1}, -1, 17, "8 + 4 + 2 + 1 + 1 + 1"},
        {{1, 2}, -1, 16, "two variations: no halving across them"},
        {{4, 4, 4, 4, 4}, -1, 19, "10 + 5 + 2 + 1 + 1"},
        {{3, 3}, -1, 0, "a variation without points"},
        {{2, 1, 2}, -1, 20, "the order of the holes does not matter"},
        {{1, 1, 4}, 10, 122, "two lucky flowers: the bonus once"},
        {{3}, 30, 100, "a lucky flower worth nothing still brings the bonus"},
        {{2}, 10, 8, "no flower of the lucky kind"},
        {{1}, -1, 8, "no lucky flower today"},
    };
    for (const Case& c : cases) EXPECT_EQ(Score(c.flowers, c.lucky), c.score) << c.why;
}

TEST(ArrangementScoreTest, StarsAndDigits) {
    const std::vector<int> thresholds{100, 200};
    // One star plus one for each threshold reached, and an equal score reaches it: 99 gives one,
    // 100 gives two, 200 gives three.
    const std::pair<int, int> stars[] = {{0, 1}, {99, 1}, {100, 2}, {199, 2}, {200, 3}, {5000, 3}};
    for (const auto& [score, count] : stars) EXPECT_EQ(ArrangementScore::GetStars(score, thresholds), count) << score;
    EXPECT_EQ(ArrangementScore::GetStars(0, {}), 1) << "always a star";

    EXPECT_EQ(ArrangementScore::Format(7), "0007");
    EXPECT_EQ(ArrangementScore::Format(0), "0000");
    // Four digits is the least width, not a limit: longer scores are not cut.
    EXPECT_EQ(ArrangementScore::Format(12345), "12345");
}

}  // namespace
}  // namespace LocalApplication
