/*
 * Checks the texture helpers: reading render targets back, cropping, blending, PNG files, and
 * sizes and pixels of UI pictures. The read-back tests share a fixture whose target holds six
 * known pixels, written while that target is pushed on the render device. The other tests make
 * their own textures, often with each pixel's colour set to its position, so that a wrong offset
 * shows up as a wrong colour. Pixel arrays run row by row from the bottom, which makes the index y
 * * width + x throughout.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "support/HeadlessWorld.h"
#include "support/TempFolder.h"

#include "engine/render/RenderDevice.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SoftwareScreen.h"
#include "game/photo/TextureUtil.h"

namespace LocalApplication {
namespace {

using engine::Color32;

// A 3 x 2 target with a distinct pixel everywhere, bottom row first.
std::vector<Color32> Numbered() {
    // The alphas 128, 0 and 7 make a read-back that loses alpha compare unequal.
    return {{10, 0, 0, 255}, {20, 0, 0, 128}, {30, 0, 0, 0}, {0, 40, 0, 255}, {0, 50, 0, 255}, {0, 0, 60, 7}};
}

class TextureUtilTest : public ::testing::Test {
protected:
    // Members are built in this order and destroyed in reverse, so the screen exists for the whole
    // life of the render texture.
    test::SoftwareScreen screen{16, 16};
    engine::RenderTexture rt{3, 2};

    void SetUp() override {
        // Writes go to the target on top of the stack, so the push must come first, and the pop
        // leaves the stack as it was.
        engine::RenderDevice::PushRenderTarget(&rt);
        ASSERT_TRUE(engine::RenderDevice::WritePixels(0, 0, 3, 2, Numbered()));
        engine::RenderDevice::PopRenderTarget();
    }
};

TEST_F(TextureUtilTest, ReadsTheWholeTargetIntoANewTextureAndRestoresTheTarget) {
    engine::RenderTexture other(4, 4);
    // Another target is current during the call. The read has to switch to its own source and then
    // put this one back.
    engine::RenderDevice::PushRenderTarget(&other);
    const auto copy = TextureUtil::RenderTextureToTexture2d(&rt, engine::FilterMode::Bilinear, engine::TextureFormat::ARGB32);
    EXPECT_EQ(engine::RenderDevice::currentRenderTarget(), &other);
    engine::RenderDevice::PopRenderTarget();

    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->width(), 3);
    EXPECT_EQ(copy->height(), 2);
    EXPECT_EQ(copy->format(), engine::TextureFormat::ARGB32);
    EXPECT_EQ(copy->filterMode(), engine::FilterMode::Bilinear);
    EXPECT_EQ(copy->wrapMode(), engine::TextureWrapMode::Clamp);
    EXPECT_EQ(copy->GetPixels32(), Numbered());
    // Each call makes a texture of its own.
    EXPECT_NE(TextureUtil::RenderTextureToTexture2d(&rt, engine::TextureFormat::ARGB32), copy);
}

TEST_F(TextureUtilTest, OtherSizesCopyFromTheCornerAndPointFilteringIsTheDefault) {
    const auto bigger = TextureUtil::RenderTextureToTexture2d(&rt, 4, 3, engine::TextureFormat::RGBA32);
    ASSERT_TRUE(bigger);
    EXPECT_EQ(bigger->filterMode(), engine::FilterMode::Point);
    // A larger copy is not stretched. The target's pixels keep their places from the lower left
    // corner, and only the row length changes: (2, 1) is index 3 + 2 in the 3-wide target and 4 +
    // 2 in the 4-wide copy.
    EXPECT_EQ(bigger->GetPixels32()[1], Numbered()[1]);
    EXPECT_EQ(bigger->GetPixels32()[4 + 2], Numbered()[3 + 2]);
    EXPECT_EQ(bigger->GetPixels32()[3], Color32(0, 0, 0, 0));   // beyond the target
    // Index 11 is (3, 2), past the target's edge in both directions; index 3 is past the right
    // edge alone.
    EXPECT_EQ(bigger->GetPixels32()[11], Color32(0, 0, 0, 0));

    // A smaller size cuts rather than scales: the first two pixels of the bottom row remain.
    const auto smaller = TextureUtil::RenderTextureToTexture2d(&rt, 2, 1, engine::TextureFormat::RGBA32);
    EXPECT_EQ(smaller->GetPixels32(), (std::vector<Color32>{Numbered()[0], Numbered()[1]}));
    // RGB24 keeps no alpha.
    const auto rgb = TextureUtil::RenderTextureToTexture2d(&rt, engine::TextureFormat::RGB24);
    // This pixel has alpha 0 in the target and comes back opaque.
    EXPECT_EQ(rgb->GetPixels32()[2].a, 255);

    // No source gives a null texture, not an exception.
    EXPECT_FALSE(TextureUtil::RenderTextureToTexture2d(nullptr, engine::TextureFormat::RGBA32));
}

}  // namespace
}  // namespace LocalApplication

// The texture helpers beyond the read-back.
namespace LocalApplication {
namespace {

using engine::Color32;
using engine::Texture2D;
using engine::TextureFormat;

// w x h pixels, each (x, y, 0, 255), so every pixel tells where it came from.
std::shared_ptr<Texture2D> Coordinates(int w, int h, TextureFormat format = TextureFormat::RGBA32) {
    // Width and height must not exceed 256, as each coordinate has to fit a colour byte.
    auto tex = std::make_shared<Texture2D>(w, h, format);
    std::vector<Color32> px;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) px.emplace_back(x, y, 0, 255);
    tex->SetPixels32(px);
    tex->Apply();
    return tex;
}

TEST(TextureUtilCrop, ClampsTheWholeRectangleAndLeavesTheSourceAlone) {
    const auto source = Coordinates(8, 6, TextureFormat::RGB24);
    const auto before = source->GetPixels32();
    // The first four numbers are the request, the last four the block expected from the 8 x 6
    // source. The origin is clamped first and the size then fitted to what remains, never below 1.
    // From (5, 4) a 10 x 10 request has 8 - 5 = 3 columns and 6 - 4 = 2 rows left. An origin of -3
    // becomes 0 and the width stays 4; it does not shrink to the single column that would overlap.
    struct Case {
        int x, y, w, h;
        int cx, cy, cw, ch;  // the block it comes out as
    } cases[] = {
        {2, 1, 3, 2, 2, 1, 3, 2},     // inside
        {5, 4, 10, 10, 5, 4, 3, 2},   // size past the far edges
        {-3, -2, 4, 3, 0, 0, 4, 3},   // origin before the near edges
        {9, 9, 2, 2, 7, 5, 1, 1},     // wholly outside: the nearest pixel
        {1, 1, 0, -4, 1, 1, 1, 1},    // no size
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y << " " << c.w << "x" << c.h);
        const auto crop = TextureUtil::Crop(source.get(), c.x, c.y, c.w, c.h);
        ASSERT_TRUE(crop);
        // The crop is ARGB32 whatever the source has; this source is RGB24.
        EXPECT_EQ(crop->format(), TextureFormat::ARGB32);
        ASSERT_EQ(crop->width(), c.cw);
        ASSERT_EQ(crop->height(), c.ch);
        // The first pixel is the block's lower left and the last its upper right, so together they
        // pin both its place and its extent.
        EXPECT_EQ(crop->GetPixels32().front(), Color32(c.cx, c.cy, 0, 255));
        EXPECT_EQ(crop->GetPixels32().back(), Color32(c.cx + c.cw - 1, c.cy + c.ch - 1, 0, 255));
    }
    EXPECT_EQ(source->GetPixels32(), before);
    EXPECT_FALSE(TextureUtil::Crop(nullptr, 0, 0, 1, 1));

    // Photo mode then resizes the crop in place to the album's size.
    const auto crop = TextureUtil::Crop(source.get(), 4, 3, 4, 3);
    ASSERT_TRUE(crop->Resize(8, 6));
    // Index 1 * 8 + 3 is (3, 1) of the enlarged picture. Each crop pixel now covers 2 x 2, so it
    // comes from (1, 0) of the crop, which is (4 + 1, 3 + 0) of the source.
    EXPECT_EQ(crop->GetPixels32()[1 * 8 + 3], Color32(5, 3, 0, 255));  // (floor(3 / 2), floor(1 / 2)) of the crop

    // The array forms copy row by row; what lies outside the source is clear.
    const std::vector<Color32> block = TextureUtil::Crop(before, 8, 6, 6, 4, 3, 2);
    // Unlike the texture form, this one keeps the requested size of 3 x 2. Column 8 lies outside
    // the 8-wide source, so the last pixel of both rows is the default colour.
    EXPECT_EQ(block, (std::vector<Color32>{{6, 4, 0, 255}, {7, 4, 0, 255}, {}, {6, 5, 0, 255}, {7, 5, 0, 255}, {}}));
    const auto fromArray = TextureUtil::CropToTexture(before, 8, 6, 1, 2, 2, 2);
    EXPECT_EQ(fromArray->GetPixels32()[3], Color32(2, 3, 0, 255));
}

TEST(TextureUtilDrawTexture, BlendsByTheSourceAlphaOnlyWhereBothTexturesReach) {
    auto to = std::make_shared<Texture2D>(4, 4);
    TextureUtil::Fill(to.get(), engine::Color(0, 0, 1, 1));
    auto from = std::make_shared<Texture2D>(3, 3);
    std::vector<Color32> px(9, Color32(255, 0, 0, 255));
    px[0] = Color32(255, 0, 0, 0);      // clear: the target shows
    px[1] = Color32(255, 0, 0, 128);    // half
    from->SetPixels32(px);
    const auto blue = Color32(0, 0, 255, 255), red = Color32(255, 0, 0, 255);

    // From (1, 1) of the target, a block reaching past its far edges.
    TextureUtil::DrawTexture(to.get(), from.get(), 1, 1);
    // Reads the target anew on each call, so the same helper serves after the second drawing.
    const auto at = [&](int x, int y) { return to->GetPixels32()[y * 4 + x]; };
    EXPECT_EQ(at(0, 0), blue);
    EXPECT_EQ(at(1, 1), blue);
    EXPECT_NEAR(at(2, 1).r, 128, 1);
    EXPECT_NEAR(at(2, 1).b, 127, 1);
    EXPECT_EQ(at(3, 3), red);

    // A block starting before the source and the target copies the overlap.
    TextureUtil::Fill(to.get(), engine::Color(0, 0, 1, 1));
    // The target starts at (-1, 0) and the source at (0, -1), so a source pixel (x, y) lands on (x
    // - 1, y + 1). Target (0, 0) would need source row -1 and therefore stays blue.
    TextureUtil::DrawTexture(to.get(), from.get(), -1, 0, 0, -1, 3, 3);
    EXPECT_NEAR(at(0, 1).r, 128, 1);  // from (1, 0), the half-covered pixel
    EXPECT_EQ(at(1, 2), red);         // from (2, 1)
    EXPECT_EQ(at(0, 0), blue);
    EXPECT_EQ(at(2, 1), blue);  // past the block

    const auto was = to->GetPixels32();
    // A negative width and a null texture on either side are silently ignored, leaving each pixel
    // as it was.
    TextureUtil::DrawTexture(to.get(), from.get(), 0, 0, 0, 0, -1, 2);
    TextureUtil::DrawTexture(to.get(), nullptr, 0, 0);
    TextureUtil::DrawTexture(nullptr, from.get(), 0, 0);
    EXPECT_EQ(to->GetPixels32(), was);
}

TEST(TextureUtilFiles, PngFilesRoundTripAndBadBytesLeaveThePlaceholder) {
    testsupport::TempFolder folder;
    const auto source = Coordinates(5, 3);
    const auto path = folder.Path() / "shot.png";
    ASSERT_TRUE(std::filesystem::exists(folder.Path()));
    std::filesystem::create_directories(folder.Path());
    {
        // The temporary stream closes at the end of the statement, so the save below meets a
        // finished file that it has to replace.
        std::ofstream(path) << "old";
    }
    ASSERT_TRUE(TextureUtil::SaveToPngFile(source.get(), path));
    std::ifstream in(path, std::ios::binary);
    // The stream is opened as binary because text mode may translate bytes on some platforms and
    // so spoil the PNG.
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
    const auto loaded = TextureUtil::LoadImage(bytes, TextureFormat::RGB24);
    EXPECT_EQ(loaded->filterMode(), engine::FilterMode::Point);
    EXPECT_EQ(loaded->wrapMode(), engine::TextureWrapMode::Clamp);
    // Loading as RGB24 loses nothing here, since the source pixels are all opaque.
    EXPECT_EQ(loaded->GetPixels32(), source->GetPixels32());
    EXPECT_FALSE(TextureUtil::SaveToPngFile(nullptr, path));
    // Saving does not create a missing folder; it reports false.
    EXPECT_FALSE(TextureUtil::SaveToPngFile(source.get(), folder.Path() / "missing" / "shot.png"));

    const std::vector<std::uint8_t> damaged(bytes.begin(), bytes.begin() + bytes.size() / 2);
    const auto placeholder = TextureUtil::LoadImage(damaged, engine::FilterMode::Bilinear, TextureFormat::ARGB32);
    ASSERT_TRUE(placeholder);
    // Bytes that cannot be decoded give a 2 x 2 texture with the requested filter, not null, so a
    // null check does not detect the failure.
    EXPECT_EQ(placeholder->width(), 2);
    EXPECT_EQ(placeholder->height(), 2);
    EXPECT_EQ(placeholder->filterMode(), engine::FilterMode::Bilinear);
}

TEST(TextureUtilWidgets, SizesFollowTheirPicturesAndOnlyPlainTexturesGiveTheirPixels) {
    // This is a plain test without a fixture, so the guard supplies the world for the game objects
    // until the test ends.
    testsupport::HeadlessWorldGuard world;
    auto* go = engine::GameObject::Create<engine::RectTransform>("Picture");
    auto* raw = go->AddComponent<engine::RawImage>();
    auto* image = engine::GameObject::Create<engine::RectTransform>("Sprite")->AddComponent<engine::Image>();
    const auto size = [](engine::Graphic* g) { return g->rectTransform()->sizeDelta(); };

    // The longer side becomes 300 and the other follows the ratio, so small pictures grow as well.
    // For 600 x 450 the height is 300 * 450 / 600 = 225; for 7 x 3 it is 128.57, rounded to 129.
    struct Case {
        int w, h;
        engine::Vector2 byMax;
    } cases[] = {{600, 450, {300, 225}}, {450, 600, {225, 300}}, {64, 64, {300, 300}}, {7, 3, {300, 129}}};
    for (const Case& c : cases) {
        raw->SetTexture(std::make_shared<Texture2D>(c.w, c.h));
        TextureUtil::ResizeToSameRatioByMax(raw, 300);
        EXPECT_EQ(size(raw), c.byMax) << c.w << "x" << c.h;
        TextureUtil::ResizeToTextureSize(raw);
        EXPECT_EQ(size(raw), engine::Vector2(c.w, c.h));
    }
    TextureUtil::Resize(raw, 12, 34);
    EXPECT_EQ(size(raw), engine::Vector2(12, 34));

    // The pivot (0, 1) is the upper left corner.
    image->SetSprite(TextureUtil::ToSprite(Coordinates(9, 4), 0.0f, 1.0f, 50.0f));
    ASSERT_TRUE(image->sprite());
    EXPECT_EQ(image->sprite()->pivotFraction(), engine::Vector2(0, 1));
    EXPECT_EQ(image->sprite()->pixelsPerUnit(), 50.0f);
    TextureUtil::ResizeToTextureSize(image);
    // The size is taken in texture pixels; the sprite's 50 pixels per unit do not enter into it.
    EXPECT_EQ(size(image), engine::Vector2(9, 4));
    TextureUtil::ResizeToSameRatioByMax(image, 300.0f);
    // For the Image, 300 * 4 / 9 stays 133.33, while the RawImage above gets whole numbers.
    EXPECT_NEAR(size(image).y, 400.0f / 3.0f, 1e-3f);  // not rounded
    EXPECT_FALSE(TextureUtil::ToSprite(nullptr, 100.0f));

    raw->SetTexture(Coordinates(2, 1));
    TextureUtil::SetPixels32(raw, std::vector<Color32>{{1, 2, 3, 4}, {5, 6, 7, 8}});
    EXPECT_EQ(TextureUtil::GetPixels32(raw), (std::vector<Color32>{{1, 2, 3, 4}, {5, 6, 7, 8}}));
    // A render texture has no pixel array to hand out: setting is ignored and getting returns an
    // empty list, neither of them throwing.
    raw->SetTexture(std::make_shared<engine::RenderTexture>(2, 1));
    TextureUtil::SetPixels32(raw, std::vector<Color32>{{1, 2, 3, 4}, {5, 6, 7, 8}});
    EXPECT_TRUE(TextureUtil::GetPixels32(raw).empty());
}

}  // namespace
}  // namespace LocalApplication
