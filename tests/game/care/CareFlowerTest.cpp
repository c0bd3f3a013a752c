/*
 * Checks two rules of CareFlower through static calls on plain values, so no world or fixture is
 * needed: when a slot's frame is turned over, and which sprite names a hole count gives.
 */
#include "game/care/CareFlower.h"

#include <gtest/gtest.h>

namespace LocalApplication {
namespace {

TEST(CareFlowerTest, OnlyAThreeHoleSlotWithFewerThanHalfItsHolesAboveTurnsItsFrame) {
    struct Case {
        std::vector<engine::Vector2> holes;
        bool rotated;
    };
    const engine::Vector2 slot{0.0f, 0.0f};
    // The slot sits at y 0. With two of three holes above the frame stays, with one or none it
    // turns. The two- and four-hole rows have nothing above and still stay.
    const Case cases[] = {
        {{{-1.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, -1.0f}}, false},
        {{{-1.0f, -1.0f}, {1.0f, -1.0f}, {0.0f, 1.0f}}, true},
        {{{-1.0f, -1.0f}, {1.0f, -1.0f}, {0.0f, -2.0f}}, true},
        {{{-1.0f, -1.0f}, {1.0f, -1.0f}}, false},
        {{{-1.0f, -1.0f}, {1.0f, -1.0f}, {-1.0f, -2.0f}, {1.0f, -2.0f}}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(CareFlower::IsFrameRotated(slot, c.holes), c.rotated) << c.holes.size();
}

TEST(CareFlowerTest, FramesAndSizeMarksGoUpToFourHolesThenShareTheLast) {
    const std::pair<int, std::string> frames[] = {{1, "frame_1_ok"}, {4, "frame_4_ok"}, {5, "frame_5_ok"}, {10, "frame_5_ok"}};
    for (const auto& [size, name] : frames) EXPECT_EQ(CareFlower::FrameSprite(size), name);
    const std::pair<int, std::string> marks[] = {{1, "size_mark_1"}, {3, "size_mark_3"}, {10, "size_mark_5"}};
    for (const auto& [size, name] : marks) EXPECT_EQ(CareFlower::SizeMarkSprite(size), name);
}

}  // namespace
}  // namespace LocalApplication
