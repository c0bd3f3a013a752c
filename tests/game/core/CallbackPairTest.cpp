/*
 * Checks that a callback paired with a value fires near that value, and on demand.
 */
#include "game/core/CallbackPair.h"

#include <gtest/gtest.h>

#include <cmath>

namespace LocalApplication {
namespace {

TEST(CallbackPairTest, FiresWithinTheThreshold) {
    EXPECT_EQ(CallbackPair::Pairing(0, CallbackPair::NoCallback), nullptr);
    int fired = 0;
    auto pair = CallbackPair::Pairing(0, [&fired] { ++fired; });
    ASSERT_NE(pair, nullptr);
    EXPECT_FALSE(pair->Check(0.5f));
    // NaN compares false with every number, so it must not count as near.
    EXPECT_FALSE(pair->Check(std::nanf("")));
    EXPECT_TRUE(pair->Check(0));
    pair->Invoke();
    // One call from the matching Check, one from Invoke.
    EXPECT_EQ(fired, 2);
}

}  // namespace
}  // namespace LocalApplication
