#include <gtest/gtest.h>

#include <vector>

#include "engine/render/RenderDevice.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SoftwareScreen.h"
#include "game/photo/TextureUtil.h"

namespace LocalApplication {
namespace {

using engine::Color32;

// A 3 x 2 target with a distinct pixel everywhere, bottom row first.
std::vector<Color32> Numbered() {
    return {{10, 0, 0, 255}, {20, 0, 0, 128}, {30, 0, 0, 0}, {0, 40, 0, 255}, {0, 50, 0, 255}, {0, 0, 60, 7}};
}

class TextureUtilTest : public ::testing::Test {
protected:
    test::SoftwareScreen screen{16, 16};
    engine::RenderTexture rt{3, 2};

    void SetUp() override {
        engine::RenderDevice::PushRenderTarget(&rt);
        ASSERT_TRUE(engine::RenderDevice::WritePixels(0, 0, 3, 2, Numbered()));
        engine::RenderDevice::PopRenderTarget();
    }
};

TEST_F(TextureUtilTest, ReadsTheWholeTargetIntoANewTextureAndRestoresTheTarget) {
    engine::RenderTexture other(4, 4);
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
    EXPECT_EQ(bigger->GetPixels32()[1], Numbered()[1]);
    EXPECT_EQ(bigger->GetPixels32()[4 + 2], Numbered()[3 + 2]);
    EXPECT_EQ(bigger->GetPixels32()[3], Color32(0, 0, 0, 0));   // beyond the target
    EXPECT_EQ(bigger->GetPixels32()[11], Color32(0, 0, 0, 0));

    const auto smaller = TextureUtil::RenderTextureToTexture2d(&rt, 2, 1, engine::TextureFormat::RGBA32);
    EXPECT_EQ(smaller->GetPixels32(), (std::vector<Color32>{Numbered()[0], Numbered()[1]}));
    // RGB24 keeps no alpha.
    const auto rgb = TextureUtil::RenderTextureToTexture2d(&rt, engine::TextureFormat::RGB24);
    EXPECT_EQ(rgb->GetPixels32()[2].a, 255);

    EXPECT_FALSE(TextureUtil::RenderTextureToTexture2d(nullptr, engine::TextureFormat::RGBA32));
}

}  // namespace
}  // namespace LocalApplication
