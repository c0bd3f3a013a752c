// The spotlight's next point is always another one, whatever the draw.
#include "game/photo/arrangement/ArrangementSpotlight.h"

#include <gtest/gtest.h>

#include <set>

namespace LocalApplication {
namespace {

TEST(ArrangementSpotlightTest, NeverStaysAndReachesEveryOtherPoint) {
    const int count = static_cast<int>(ArrangementSpotlight::Points.size());
    // A fixed seed repeats the same draws on every run, so the test cannot fail by chance.
    Xorshift random(7);
    for (int at = 0; at < count; ++at) {
        std::set<int> reached;
        for (int i = 0; i < 200; ++i) {
            const int next = ArrangementSpotlight::NextPoint(at, random);
            ASSERT_NE(next, at);
            ASSERT_GE(next, 0);
            ASSERT_LT(next, count);
            reached.insert(next);
        }
        // The draws were checked to be in range and never the starting point, so count - 1
        // different values mean every other point was reached.
        EXPECT_EQ(static_cast<int>(reached.size()), count - 1) << "from point " << at;
    }
}

}  // namespace
}  // namespace LocalApplication
