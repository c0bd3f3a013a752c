/*
 * Checks that RenderDevice::WritePixels copies a block straight into the pushed render target,
 * without blending or clipping, and refuses blocks that don't fit.
 */
#include <gtest/gtest.h>

#include <vector>

#include "SoftwareScreen.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderTexture.h"

namespace engine {
namespace {

TEST(WritePixelsTest, ABlockReplacesTheTargetsPixelsAlphaIncluded) {
    test::SoftwareScreen screen(8, 8);
    RenderTexture target(3, 2);
    RenderDevice::PushRenderTarget(&target);
    RenderDevice::Clear(Color32(255, 255, 255, 255));
    RenderDevice::PushClipRect(Rect(0, 0, 1, 1));  // the write ignores the clip
    // Bottom row first: the half-transparent pixel lands at (0, 0).
    const std::vector<Color32> block{{10, 20, 30, 128}, {0, 0, 0, 0}, {1, 2, 3, 4}, {200, 0, 0, 255}};
    ASSERT_TRUE(RenderDevice::WritePixels(1, 0, 2, 2, block));
    EXPECT_TRUE(RenderDevice::hasClipRect());
    RenderDevice::PopClipRect();

    std::vector<Color32> all;
    ASSERT_TRUE(RenderDevice::ReadPixels(0, 0, 3, 2, all));
    // Rows run from the bottom up, three pixels each. The block starts at x = 1, so column 0 stays
    // white in both rows.
    EXPECT_EQ(all, (std::vector<Color32>{{255, 255, 255, 255}, {10, 20, 30, 128}, {0, 0, 0, 0},
                                         {255, 255, 255, 255}, {1, 2, 3, 4}, {200, 0, 0, 255}}));

    struct Bad {
        int x, y, w, h;
        std::size_t count;
    };
    // In turn: x 2 plus width 2 passes the target's width of 3, a negative y, three pixels for a 2
    // x 2 block, and a zero width.
    for (const Bad& b : {Bad{2, 0, 2, 1, 2}, Bad{0, -1, 1, 1, 1}, Bad{0, 0, 2, 2, 3}, Bad{0, 0, 0, 1, 0}}) {
        EXPECT_FALSE(RenderDevice::WritePixels(b.x, b.y, b.w, b.h, std::vector<Color32>(b.count)));
    }
    RenderDevice::PopRenderTarget();
}

}  // namespace
}  // namespace engine
