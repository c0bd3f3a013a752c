/*
 * Tests textures, atlases and render targets: resizing, PNG round trips, rejected input, sprite
 * copies and nested clipping. Numbered builds small textures whose colours tell each pixel's
 * index, bottom row first, so a misplaced pixel shows. The last test draws through RenderDevice,
 * whose target and clip stacks are shared state, so its pushes are popped in reverse order.
 */
#include <gtest/gtest.h>

#include <memory>

#include "SoftwareScreen.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/Texture2D.h"

using namespace engine;

namespace {

// Red wraps at index 26, where 260 becomes 4, but green keeps indices distinct up to 255.
Color32 Px(int i) { return Color32(static_cast<std::uint8_t>(i * 10), static_cast<std::uint8_t>(i), 7, 255); }

std::shared_ptr<Texture2D> Numbered(int w, int h) {
    auto t = std::make_shared<Texture2D>(w, h);
    std::vector<Color32> px;
    for (int i = 0; i < w * h; ++i) px.push_back(Px(i));
    t->SetPixels32(px);
    return t;
}

TEST(TextureTest, PointResizeTakesTheFlooredSourcePixel) {
    struct Case {
        int w, h, nw, nh;
        std::vector<int> expected;  // source index of every new pixel, bottom row first
    };
    // Each axis takes floor(i * old / new). From 3x3 to 2x2, column 1 and row 1 both map to
    // floor(1.5) = 1, so the last pixel comes from 1 * 3 + 1 = 4.
    const Case cases[] = {
        {2, 2, 4, 4, {0, 0, 1, 1, 0, 0, 1, 1, 2, 2, 3, 3, 2, 2, 3, 3}},
        {4, 1, 2, 1, {0, 2}},
        {3, 3, 2, 2, {0, 1, 3, 4}},
        {2, 3, 1, 1, {0}},
    };
    for (const Case& c : cases) {
        auto t = Numbered(c.w, c.h);
        Texture2D* same = t.get();
        ASSERT_TRUE(t->Resize(c.nw, c.nh));
        EXPECT_EQ(t.get(), same);
        ASSERT_EQ(t->width(), c.nw);
        ASSERT_EQ(t->height(), c.nh);
        for (std::size_t i = 0; i < c.expected.size(); ++i) {
            EXPECT_EQ(t->pixels()[i], Px(c.expected[i])) << c.w << "x" << c.h << " pixel " << i;
        }
    }
    auto t = Numbered(2, 2);
    EXPECT_FALSE(t->Resize(0, 3));
    EXPECT_EQ(t->width(), 2);
}

TEST(TextureTest, PngRoundTripKeepsPixelsAndOrientation) {
    auto t = Numbered(3, 2);
    // Being unlike its neighbours in colour and alpha, it exposes a flipped image or colour lost
    // to premultiplied alpha.
    t->SetPixel(2, 1, Color(0.0f, 0.0f, 1.0f, 0.2f));  // translucent top-right pixel
    const std::vector<std::uint8_t> png = t->EncodeToPNG();
    ASSERT_GT(png.size(), 8u);
    EXPECT_EQ(png[1], 'P');

    // Starts at another size, because LoadImage must adopt the size of the picture.
    Texture2D loaded(2, 2);
    ASSERT_TRUE(loaded.LoadImage(png));
    ASSERT_EQ(loaded.width(), 3);
    ASSERT_EQ(loaded.height(), 2);
    EXPECT_EQ(loaded.pixels(), t->pixels());

    // RGB24 has no alpha: it is stored and written opaque.
    Texture2D rgb(1, 1, TextureFormat::RGB24);
    rgb.SetPixel(0, 0, Color(1, 0, 0, 0.1f));
    Texture2D back(1, 1);
    ASSERT_TRUE(back.LoadImage(rgb.EncodeToPNG()));
    EXPECT_EQ(back.pixels()[0], Color32(255, 0, 0, 255));
}

TEST(TextureTest, UndecodableBytesLeaveTheTextureAsItWas) {
    auto t = Numbered(2, 2);
    const auto before = t->pixels();
    // Only the first four bytes match the PNG signature.
    const std::vector<std::uint8_t> junk = {0x89, 'P', 'N', 'G', 1, 2, 3, 4, 5};
    EXPECT_FALSE(t->LoadImage(junk));
    EXPECT_FALSE(t->LoadImage({}));
    EXPECT_EQ(t->width(), 2);
    EXPECT_EQ(t->pixels(), before);
}

TEST(TextureTest, AtlasHandsOutRenamableCopies) {
    SpriteAtlas atlas("atlas");
    auto s = Sprite::Create(Numbered(4, 4), Rect(0, 0, 2, 2), Vector2(0.5f, 0.5f), 100, Vector4(1, 0, 1, 0));
    s->SetName("icon_close");
    atlas.Add(s);
    auto copy = atlas.GetSprite("icon_close");
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, s);
    copy->SetName("renamed");
    // The old name is still found, so renaming a copy does not reach the sprite kept by the atlas.
    EXPECT_EQ(atlas.GetSprite("icon_close")->name(), "icon_close");
    EXPECT_EQ(copy->border().x, 1.0f);
    EXPECT_EQ(atlas.GetSprite("missing"), nullptr);
}

TEST(TextureTest, RenderTargetsNestAndClipsIntersect) {
    // Declared first and so destroyed last, after the render texture that was drawn through its
    // renderer.
    test::SoftwareScreen screen(40, 40);
    RenderTexture target(16, 8);
    const Color32 white(255, 255, 255, 255);
    const RenderVertex quad[] = {
        {{0, 0}, white, {}}, {{0, 40}, white, {}}, {{40, 40}, white, {}},
        {{40, 40}, white, {}}, {{40, 0}, white, {}}, {{0, 0}, white, {}},
    };

    RenderDevice::PushRenderTarget(&target);
    EXPECT_EQ(RenderDevice::targetWidth(), 16);
    RenderDevice::Clear(Color::clear());
    RenderDevice::PushClipRect(Rect(0, 0, 8, 8));
    RenderDevice::PushClipRect(Rect(4, 2, 10, 10));  // intersects to (4, 2)-(8, 8)
    EXPECT_EQ(RenderDevice::clipRect(), Rect(4, 2, 4, 6));
    RenderDevice::DrawTriangles(nullptr, quad);
    Texture2D back(16, 8);
    // Must run before PopRenderTarget, since it reads the current target.
    back.ReadPixels(Rect(0, 0, 16, 8), 0, 0);
    RenderDevice::PopClipRect();
    RenderDevice::PopClipRect();
    RenderDevice::PopRenderTarget();
    EXPECT_EQ(RenderDevice::targetWidth(), 40);

    EXPECT_EQ(Color32(back.GetPixel(5, 3)), white);
    EXPECT_EQ(Color32(back.GetPixel(3, 3)), Color32(0, 0, 0, 0));
    // Just below the clip. If y were counted from the top, the clip would cover bottom rows 0 to 5
    // and this pixel would be white.
    EXPECT_EQ(Color32(back.GetPixel(5, 1)), Color32(0, 0, 0, 0));
    EXPECT_EQ(Color32(back.GetPixel(9, 3)), Color32(0, 0, 0, 0));

    // An empty intersection draws nothing at all.
    screen.Clear(Color32(0, 0, 0, 255));
    RenderDevice::PushClipRect(Rect(0, 0, 10, 10));
    RenderDevice::PushClipRect(Rect(20, 20, 10, 10));
    RenderDevice::DrawTriangles(nullptr, quad);
    RenderDevice::PopClipRect();
    RenderDevice::PopClipRect();
    // One probe in each rectangle: neither clip may win alone.
    EXPECT_EQ(screen.Pixel(5, 5), Color32(0, 0, 0, 255));
    EXPECT_EQ(screen.Pixel(25, 25), Color32(0, 0, 0, 255));
}

}  // namespace
