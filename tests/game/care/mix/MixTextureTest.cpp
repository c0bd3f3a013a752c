// The composed skin: five layers in part-type order over a cleared target,
// a new texture per call, and nothing for patterns with missing parts.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

#include "engine/render/RenderDevice.h"
#include "engine/render/SoftwareScreen.h"
#include "game/care/mix/MixTexture.h"
#include "game/data/master/MixPartsOds.h"

namespace LocalApplication {
namespace {

using engine::Color32;
using engine::Texture2D;

// A 2 x 2 layer; pixels bottom row first, (0,0) (1,0) (0,1) (1,1).
std::shared_ptr<Texture2D> Layer(std::array<Color32, 4> px) {
    auto t = std::make_shared<Texture2D>(2, 2);
    t->SetPixels32(std::vector<Color32>(px.begin(), px.end()));
    return t;
}

constexpr Color32 kNone{0, 0, 0, 0};
constexpr int kHalf = MixTexture::texSize / 2;

class MixTextureTest : public ::testing::Test {
protected:
    test::SoftwareScreen screen{64, 64};
};

TEST_F(MixTextureTest, LayersStackInPartTypeOrderOnAClearTarget) {
    // Body everywhere but the top-right quarter, half-covering spines on the
    // left half, then markings, eyes and a nose that each cover one quarter.
    const std::vector<std::shared_ptr<Texture2D>> layers{
        Layer({{{200, 150, 100, 255}, {200, 150, 100, 255}, {200, 150, 100, 255}, kNone}}),
        Layer({{{0, 0, 255, 128}, kNone, {0, 0, 255, 128}, kNone}}),
        Layer({{kNone, {10, 10, 10, 255}, kNone, kNone}}),
        Layer({{kNone, {250, 0, 0, 255}, kNone, {0, 250, 0, 128}}}),
        Layer({{kNone, {255, 255, 255, 255}, kNone, kNone}}),
    };
    const auto skin = MixTexture::Compose(layers);
    ASSERT_TRUE(skin);
    EXPECT_EQ(skin->width(), MixTexture::texSize);
    EXPECT_EQ(skin->height(), MixTexture::texSize);
    EXPECT_EQ(skin->format(), engine::TextureFormat::ARGB32);
    EXPECT_EQ(skin->filterMode(), engine::FilterMode::Bilinear);
    EXPECT_EQ(skin->wrapMode(), engine::TextureWrapMode::Clamp);

    auto at = [&](int qx, int qy) { return skin->GetPixels32()[static_cast<std::size_t>(qy * kHalf + kHalf / 2) * MixTexture::texSize + qx * kHalf + kHalf / 2]; };
    // Bottom left: spines half over the body.
    const Color32 spines = at(0, 0);
    EXPECT_NEAR(spines.r, 99, 1);
    EXPECT_NEAR(spines.b, 178, 1);
    EXPECT_EQ(spines.a, 255);
    // Bottom right: the nose, the last type, ends on top.
    EXPECT_EQ(at(1, 0), Color32(255, 255, 255, 255));
    // Top right: only the half-transparent eye, its colour not darkened.
    EXPECT_EQ(at(1, 1), Color32(0, 250, 0, 128));
    // Missing layers draw nothing.
    const std::vector<std::shared_ptr<Texture2D>> onlyBody{layers[0], nullptr};
    EXPECT_EQ(MixTexture::Compose(onlyBody)->GetPixels32()[0], Color32(200, 150, 100, 255));
    // The target was cleared: nothing of the previous pattern shows through.
    EXPECT_EQ(MixTexture::Compose(std::vector<std::shared_ptr<Texture2D>>{})->GetPixels32()[0], kNone);
}

TEST_F(MixTextureTest, EachCallGivesANewTextureWithTheSamePixels) {
    const std::int32_t pattern = MixPartsOds::PatternId({1, 2, 3, 4, 5});
    const auto rows = MixPartsOds::GetPatterns(pattern);
    for (const auto* row : rows) ASSERT_NE(row, nullptr) << "the table lacks a part of pattern " << pattern;
    const auto first = MixTexture::GetTexture(rows);
    const auto second = MixTexture::GetTexture(pattern);
    ASSERT_TRUE(first);
    ASSERT_TRUE(second);
    EXPECT_NE(first, second);
    EXPECT_EQ(first->GetPixels32(), second->GetPixels32());

    const std::vector<std::shared_ptr<Texture2D>> layers{Layer({{{1, 2, 3, 255}, kNone, kNone, {4, 5, 6, 200}}})};
    const auto a = MixTexture::Compose(layers);
    const auto b = MixTexture::Compose(layers);
    EXPECT_NE(a, b);
    EXPECT_EQ(a->GetPixels32(), b->GetPixels32());
}

TEST_F(MixTextureTest, PatternsWithMissingPartsGiveNothing) {
    EXPECT_FALSE(MixTexture::GetTexture(-1));
    EXPECT_FALSE(MixTexture::GetTexture(MixPartsOds::Patterns{}));
    auto rows = MixPartsOds::GetPatterns(MixPartsOds::PatternId({1, 2, 3, 4, 5}));
    rows[3] = nullptr;
    EXPECT_FALSE(MixTexture::GetTexture(rows));
    // An eye id the table has no row for.
    EXPECT_FALSE(MixTexture::GetTexture(MixPartsOds::PatternId({1, 2, 3, 19, 5})));
}

TEST(MixTextureWithoutRendererTest, GivesNothing) {
    EXPECT_FALSE(engine::RenderDevice::IsAttached());
    EXPECT_FALSE(MixTexture::Compose(std::vector<std::shared_ptr<Texture2D>>{}));
}

}  // namespace
}  // namespace LocalApplication
