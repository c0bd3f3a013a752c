#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "SoftwareScreen.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Texture2D.h"

// Textured triangles that run past the target or cover much of it, as a
// background sprite bigger than the screen does.
namespace engine {
namespace {

constexpr int kWidth = 450, kHeight = 800;
const Color32 kNothing{0, 0, 0, 0};

// An atlas-sized page whose every texel spells its own coordinates: r, g the
// low bytes of x, y, b their high nibbles.
std::shared_ptr<Texture2D> CoordinatePage(int side) {
    auto page = std::make_shared<Texture2D>(side, side);
    std::vector<Color32> texels(static_cast<std::size_t>(side) * side);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            texels[static_cast<std::size_t>(y) * side + x] =
                Color32(static_cast<std::uint8_t>(x & 255), static_cast<std::uint8_t>(y & 255),
                        static_cast<std::uint8_t>((x >> 8) | ((y >> 8) << 4)), 255);
        }
    }
    page->SetPixels32(texels);
    page->Apply();
    // Filtering would blend neighbours' coordinates into nonsense.
    page->SetFilterMode(FilterMode::Point);
    return page;
}

// The quad's corners: lower left, upper left, upper right, lower right.
std::vector<RenderVertex> Quad(const Rect& on, const Rect& uv, Color32 color = {255, 255, 255, 255}) {
    return {{{on.xMin(), on.yMin()}, color, {uv.xMin(), uv.yMin()}},
            {{on.xMin(), on.yMax()}, color, {uv.xMin(), uv.yMax()}},
            {{on.xMax(), on.yMax()}, color, {uv.xMax(), uv.yMax()}},
            {{on.xMax(), on.yMin()}, color, {uv.xMax(), uv.yMin()}}};
}

// The two ways meshes split a quad: the UI's and the other diagonal.
const std::vector<int> kUiOrder{0, 1, 2, 2, 3, 0};
const std::vector<int> kOtherDiagonal{0, 1, 3, 1, 2, 3};

TEST(OffTargetTrianglesTest, ASpriteOfAnAtlasPageShowsItsOwnTexelsWhereverItLies) {
    test::SoftwareScreen screen(kWidth, kHeight);
    const int side = 2048;
    const auto page = CoordinatePage(side);
    const Rect wholeScreen(0, 0, kWidth, kHeight);
    const Rect bigger(-135.3f, -240.7f, 720.5f, 1281.3f);  // 1.6 times the screen, past every edge
    struct Case {
        const char* what;
        Rect on;
        Rect region;  // texels of the page
        Rect clip;
    };
    const Case cases[] = {
        {"small, inside the screen", {50, 60, 120, 100}, {300, 200, 150, 90}, wholeScreen},
        {"small, past the left edge", {-40, 300, 120, 100}, {300, 200, 150, 90}, wholeScreen},
        {"big, inside the screen", {50, 60, 350, 640}, {600, 400, 800, 1000}, wholeScreen},
        {"past every edge", bigger, {10, 20, 720, 1280}, wholeScreen},
        {"past every edge, far corner of the page", bigger, {1300, 760, 740, 1280}, wholeScreen},
        {"past every edge, clipped", bigger, {1300, 760, 740, 1280}, {40, 90, 300, 500}},
        {"thousands of pixels past", {-3000, -2500, 6450, 5800}, {100, 200, 60, 50}, wholeScreen},
    };
    for (const Case& c : cases) {
        for (const std::vector<int>* order : {&kUiOrder, &kOtherDiagonal}) {
            SCOPED_TRACE(c.what + std::string(order == &kUiOrder ? ", UI diagonal" : ", other diagonal"));
            screen.Clear(kNothing);
            const bool clipped = c.clip.width < kWidth;
            if (clipped) RenderDevice::PushClipRect(c.clip);
            const Rect uv(c.region.x / side, c.region.y / side, c.region.width / side, c.region.height / side);
            const std::uint64_t calls = RenderDevice::drawCallCount();
            RenderDevice::DrawTriangles(page.get(), Quad(c.on, uv), *order);
            EXPECT_EQ(RenderDevice::drawCallCount(), calls + 1);
            if (clipped) RenderDevice::PopClipRect();

            // Nearest sampling and SDL's whole-texel corners allow a few
            // texels; a wrong area of the page is off by hundreds.
            const float slack = 4.0f + 1.5f * std::max(c.region.width / c.on.width, c.region.height / c.on.height);
            int wrong = 0, outside = 0;
            for (int y = 0; y < kHeight; ++y) {
                for (int x = 0; x < kWidth; ++x) {
                    const Vector2 centre(x + 0.5f, y + 0.5f);
                    const Color32 p = screen.Pixel(x, y);
                    if (!c.clip.Contains(centre)) {
                        outside += p != kNothing;
                        continue;
                    }
                    const float fu = (centre.x - c.on.x) / c.on.width, fv = (centre.y - c.on.y) / c.on.height;
                    if (fu < 0.005f || fu > 0.995f || fv < 0.005f || fv > 0.995f) continue;
                    const float tx = static_cast<float>(p.r + (p.b & 15) * 256);
                    const float ty = static_cast<float>(p.g + (p.b >> 4) * 256);
                    const bool right = p.a == 255 && std::abs(tx - (c.region.x + fu * c.region.width)) <= slack &&
                                       std::abs(ty - (c.region.y + fv * c.region.height)) <= slack;
                    wrong += !right;
                }
            }
            EXPECT_EQ(wrong, 0);
            EXPECT_EQ(outside, 0);
        }
    }
}

TEST(OffTargetTrianglesTest, CutPiecesMeetWithoutGapsOrOverlaps) {
    // Half-transparent white over black: a pixel drawn once reads 128, a gap
    // 0 and a pixel drawn twice 191.
    test::SoftwareScreen screen(kWidth, kHeight);
    auto white = std::make_shared<Texture2D>(2048, 2048);
    white->SetPixels32(std::vector<Color32>(2048u * 2048u, Color32(255, 255, 255, 255)));
    white->Apply();
    for (const std::vector<int>* order : {&kUiOrder, &kOtherDiagonal}) {
        screen.Clear({0, 0, 0, 255});
        RenderDevice::DrawTriangles(white.get(), Quad({-135.3f, -240.7f, 720.5f, 1281.3f}, {0, 0, 1, 1}, {255, 255, 255, 128}),
                                    *order);
        int once = 0;
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) once += std::abs(screen.Pixel(x, y).r - 128) <= 1;
        }
        EXPECT_EQ(once, kWidth * kHeight);
    }
}

TEST(OffTargetTrianglesTest, ColoursFollowTheQuadAcrossTheCut) {
    // Red at the left corners and blue at the right, both far off screen.
    test::SoftwareScreen screen(kWidth, kHeight);
    screen.Clear(kNothing);
    std::vector<RenderVertex> quad = Quad({-450, 0, 1350, 800}, {0, 0, 1, 1}, {255, 0, 0, 255});
    quad[2].color = quad[3].color = Color32(0, 0, 255, 255);
    RenderDevice::DrawTriangles(nullptr, quad, kUiOrder);
    for (int x : {0, 100, 225, 449}) {
        const float t = (x + 0.5f + 450.0f) / 1350.0f;
        const Color32 p = screen.Pixel(x, 400);
        EXPECT_NEAR(p.r, 255.0f * (1.0f - t), 3.0f) << x;
        EXPECT_NEAR(p.b, 255.0f * t, 3.0f) << x;
    }
}

TEST(OffTargetTrianglesTest, ATriangleWithANonFiniteCornerIsDroppedAndTheRestDrawn) {
    test::SoftwareScreen screen(100, 100);
    screen.Clear(kNothing);
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    const Color32 green{0, 255, 0, 255};
    const Vector2 mid(0.5f, 0.5f);
    const std::vector<RenderVertex> vertices{
        {{10, 10}, green, mid}, {{90, 10}, green, mid}, {{10, 90}, green, mid},
        {{nan, 50}, green, mid}, {{inf, 0}, green, mid}, {{-inf, inf}, green, {nan, 0}},
    };
    RenderDevice::DrawTriangles(Texture2D::whiteTexture().get(), vertices, std::vector<int>{3, 4, 5, 0, 1, 2, 0, 3, 1});
    EXPECT_EQ(screen.Pixel(20, 20), green);
    EXPECT_EQ(screen.Pixel(80, 80), kNothing);
}

}  // namespace
}  // namespace engine
