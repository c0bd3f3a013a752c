/*
 * Exercises the display toggles, which are kept as bits of one int in a single shared instance.
 * The indexer is checked at its limits, and the named toggles against the raw flags.
 */
#include "game/care/CareUiMode.h"

#include <gtest/gtest.h>

namespace LocalApplication {
namespace {

class CareUiModeTest : public ::testing::Test {
protected:
    // The instance outlives each test, so bits left set would reach the next one.
    void TearDown() override { CareUiMode::Reset(); }
};

TEST_F(CareUiModeTest, TheIndexerReachesBitsZeroToThirtyOneOnly) {
    CareUiMode& mode = CareUiMode::instance();
    mode.Item(31, true);
    EXPECT_TRUE(mode.Item(31));
    EXPECT_LT(mode.flags, 0) << "bit 31 is the sign bit";
    // Bit 31 is still set here, so an outside write that cleared the flags would show too.
    for (int outside : {32, -1, 100}) {
        const int before = mode.flags;
        mode.Item(outside, true);
        EXPECT_EQ(mode.flags, before) << outside;
        EXPECT_FALSE(mode.Item(outside)) << outside;
    }
    mode.Item(31, false);
    EXPECT_EQ(mode.flags, 0);
}

TEST_F(CareUiModeTest, TheThreeTogglesAreBitsZeroOneTwoAndResetClearsThemAll) {
    CareUiMode::Timer(true);
    CareUiMode::HoleCount(true);
    CareUiMode::HoleFrame(true);
    EXPECT_EQ(CareUiMode::instance().flags, 0b111);
    CareUiMode::HoleCount(false);
    EXPECT_EQ(CareUiMode::instance().flags, 0b101);
    CareUiMode::Reset();
    EXPECT_FALSE(CareUiMode::Timer());
    EXPECT_FALSE(CareUiMode::HoleCount());
    EXPECT_FALSE(CareUiMode::HoleFrame());
}

}  // namespace
}  // namespace LocalApplication
