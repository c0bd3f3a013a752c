/*
 * Checks the arithmetic behind the photo frame with plain numbers, without a scene or a device.
 * Each test runs a table of cases through one function of PhotoFrameGeometry: placing, pinching,
 * dragging or cropping. Frame rectangles are in canvas units, given by their lower left corner and
 * measured from the canvas centre, while finger movements and crop blocks are in pixels.
 */
#include <gtest/gtest.h>

#include "game/photo/mode/PhotoFrameGeometry.h"

namespace LocalApplication {
namespace {

using engine::Rect;
using engine::Vector2;

// A 375 x 667 screen on the 750 x 1334 canvas: half a pixel per unit.
constexpr float kScale = 0.5f;
// Centred coordinates thus run from -375 to 375 across and from -667 to 667 upwards.
constexpr Vector2 kUnits{750.0f, 1334.0f};
constexpr Rect kFull{0.0f, 0.0f, 1.0f, 1.0f};

// The viewport is a fraction of the canvas: one starting at y 0.1 has its bottom at -667 + 0.1 *
// 1334 = -533.6. At the top right the corner ends at 375 - 300 = 75 and 667 - 225 = 442.
TEST(PhotoFrameGeometry, ClampKeepsTheFrameInsideTheViewport) {
    struct Case {
        const char* what;
        Vector2 centre;
        Vector2 size;
        Rect viewport;
        Vector2 corner;
    } cases[] = {
        {"centred", {0.0f, 0.0f}, {300.0f, 225.0f}, kFull, {-150.0f, -112.5f}},
        {"past the left edge", {-400.0f, 0.0f}, {300.0f, 225.0f}, kFull, {-375.0f, -112.5f}},
        {"past the top right", {400.0f, 700.0f}, {300.0f, 225.0f}, kFull, {75.0f, 442.0f}},
        {"below a raised viewport", {0.0f, -700.0f}, {300.0f, 225.0f}, {0.0f, 0.1f, 1.0f, 0.9f}, {-150.0f, -533.6f}},
        {"upright at the bottom", {0.0f, -700.0f}, {225.0f, 300.0f}, kFull, {-112.5f, -667.0f}},
    };
    for (const Case& c : cases) {
        const Rect r = PhotoFrameGeometry::Clamp(c.centre, c.size, c.viewport, kUnits);
        EXPECT_NEAR(r.x, c.corner.x, 1e-3f) << c.what;
        EXPECT_NEAR(r.y, c.corner.y, 1e-3f) << c.what;
        // Clamping may move the frame but not resize it, so the size is compared exactly.
        EXPECT_EQ(r.width, c.size.x) << c.what;
        EXPECT_EQ(r.height, c.size.y) << c.what;
    }
}

// The base is 300 x 225, or 225 x 300 upright. 50 pixels widen 300 to 450, half the base more;
// 1000 either way run into the limits, and the shape is kept.
TEST(PhotoFrameGeometry, PinchStaysBetweenOnceAndTwiceTheBase) {
    struct Case {
        Vector2 size;
        float pixels;
        bool portrait;
        Vector2 expected;
    } cases[] = {
        {{300.0f, 225.0f}, 50.0f, false, {450.0f, 337.5f}},
        {{300.0f, 225.0f}, 1000.0f, false, {600.0f, 450.0f}},
        {{450.0f, 337.5f}, -1000.0f, false, {300.0f, 225.0f}},
        {{225.0f, 300.0f}, 1000.0f, true, {450.0f, 600.0f}},
        {{450.0f, 600.0f}, -1000.0f, true, {225.0f, 300.0f}},
    };
    for (const Case& c : cases) {
        const Vector2 size = PhotoFrameGeometry::Pinched(c.size, c.pixels, c.portrait);
        EXPECT_FLOAT_EQ(size.x, c.expected.x) << c.pixels << (c.portrait ? " upright" : "");
        EXPECT_FLOAT_EQ(size.y, c.expected.y) << c.pixels << (c.portrait ? " upright" : "");
    }
}

// Touching a side is enough to scroll, even when the finger does not move sideways. At the top the
// centre goes from 554.5 to 654.5: Dragged does not hold the frame back vertically.
TEST(PhotoFrameGeometry, DragFollowsAtHalfSpeedAndScrollsOnlySideways) {
    struct Case {
        const char* what;
        Rect frame;
        Vector2 finger;
        Vector2 centre;
        int scroll;
    } cases[] = {
        // 20 pixels are 40 units; the frame takes half.
        {"free", {-150.0f, -112.5f, 300.0f, 225.0f}, {20.0f, 10.0f}, {20.0f, 10.0f}, 0},
        {"pushed left", {-375.0f, -112.5f, 300.0f, 225.0f}, {-10.0f, 0.0f}, {-225.0f, 0.0f}, -1},
        {"resting on the left edge", {-375.0f, -112.5f, 300.0f, 225.0f}, {0.0f, 4.0f}, {-225.0f, 4.0f}, -1},
        {"pushed right", {75.0f, -112.5f, 300.0f, 225.0f}, {4.0f, 0.0f}, {225.0f, 0.0f}, 1},
        {"pushed up", {-150.0f, 442.0f, 300.0f, 225.0f}, {0.0f, 100.0f}, {0.0f, 654.5f}, 0},
        {"pushed down", {-150.0f, -667.0f, 300.0f, 225.0f}, {0.0f, -100.0f}, {0.0f, -654.5f}, 0},
    };
    for (const Case& c : cases) {
        const auto drag = PhotoFrameGeometry::Dragged(c.frame, c.finger, kScale, kUnits.x);
        EXPECT_NEAR(drag.centre.x, c.centre.x, 1e-3f) << c.what;
        EXPECT_NEAR(drag.centre.y, c.centre.y, 1e-3f) << c.what;
        EXPECT_EQ(drag.scroll, c.scroll) << c.what;
    }
}

// The corner is rounded relative to the centre, then shifted by the whole halves 187 and 333: -151
// gives -75.5, then -76, so 111; -149 gives -74.5, then -74, so 113. A corner at -375 gives -188 +
// 187 = -1, which is raised to 0. From column 287 only 375 - 287 = 88 of the 300 columns are left.
TEST(PhotoFrameGeometry, CropRoundsTheCornerToEvenAndKeepsTheBlockOnTheCapture) {
    struct Case {
        const char* what;
        Rect frame;
        CropBlock block;
    } cases[] = {
        {"centred", {-150.0f, -112.5f, 300.0f, 225.0f}, {112, 277, 150, 112}},
        {"a half rounds up to even", {-151.0f, -112.5f, 300.0f, 225.0f}, {111, 277, 150, 112}},
        {"a half rounds down to even", {-149.0f, -112.5f, 300.0f, 225.0f}, {113, 277, 150, 112}},
        {"left of and below the capture", {-375.0f, -667.0f, 300.0f, 225.0f}, {0, 0, 150, 112}},
        {"wider than what is left", {200.0f, 0.0f, 600.0f, 450.0f}, {287, 333, 88, 225}},
    };
    for (const Case& c : cases) {
        const CropBlock b = PhotoFrameGeometry::Crop(c.frame, kScale, 375, 667);
        EXPECT_EQ(b.x, c.block.x) << c.what;
        EXPECT_EQ(b.y, c.block.y) << c.what;
        EXPECT_EQ(b.width, c.block.width) << c.what;
        EXPECT_EQ(b.height, c.block.height) << c.what;
    }
}

}  // namespace
}  // namespace LocalApplication
