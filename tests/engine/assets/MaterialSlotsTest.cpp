/*
 * Checks how a Material keeps its texture slots and how Graphics::Blit draws them as layers into a
 * render target. Blit results are read back from the target and compared with fixed colours or
 * with Reference, which works out the same blending in floating point. Blit needs a renderer, so
 * the drawing tests create a SoftwareScreen first and keep it for the whole test. Render targets
 * are pushed and popped in pairs, and Blit is expected to leave none behind.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/assets/Graphics.h"
#include "engine/assets/Material.h"
#include "engine/assets/SlotLayerShader.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SoftwareScreen.h"
#include "engine/render/Texture2D.h"

namespace engine {
namespace {

std::shared_ptr<Texture2D> Solid(int w, int h, Color32 c) {
    auto t = std::make_shared<Texture2D>(w, h);
    t->SetPixels32(std::vector<Color32>(static_cast<std::size_t>(w) * h, c));
    return t;
}

std::vector<std::string> SlotNames(const Material& m) {
    std::vector<std::string> names;
    for (const auto& slot : m.textureSlots()) names.push_back(slot.name);
    return names;
}

// Straight-alpha "over" worked out in real numbers.
Color32 Reference(Color32 below, Color32 above) {
    // Example: blue at alpha 128 over opaque red has sa = 128/255 and da = 1, so a = 1. Red keeps
    // 255 * 127/255 = 127 and blue gets 255 * 128/255 = 128, which gives (127, 0, 128, 255).
    const double sa = above.a / 255.0, da = below.a / 255.0;
    const double a = sa + da * (1.0 - sa);
    // Two fully transparent colours would make mix divide by zero, so the result is plain clear.
    if (a <= 0.0) return {0, 0, 0, 0};
    auto mix = [&](int s, int d) { return static_cast<std::uint8_t>(std::lround((s * sa + d * da * (1.0 - sa)) / a)); };
    return {mix(above.r, below.r), mix(above.g, below.g), mix(above.b, below.b),
            static_cast<std::uint8_t>(std::lround(a * 255.0))};
}

// One step of difference per channel is allowed, since the renderer and Reference may round
// differently.
void ExpectNear(Color32 actual, Color32 expected, const std::string& what) {
    EXPECT_NEAR(actual.r, expected.r, 1) << what;
    EXPECT_NEAR(actual.g, expected.g, 1) << what;
    EXPECT_NEAR(actual.b, expected.b, 1) << what;
    EXPECT_NEAR(actual.a, expected.a, 1) << what;
}

Color32 TargetPixel(RenderTexture& target, int x, int y) {
    RenderDevice::PushRenderTarget(&target);
    std::vector<Color32> px;
    // The result is kept until after the pop, so a failed read does not leave the target on the
    // stack.
    const bool read = RenderDevice::ReadPixels(x, y, 1, 1, px);
    RenderDevice::PopRenderTarget();
    // The fallback is a colour that no test here expects, so a failed read fails the comparison as
    // well.
    return read ? px[0] : Color32(1, 2, 3, 4);
}

TEST(MaterialSlotsTest, SlotsKeepTheOrderOfTheirFirstSetAndCopiesAreTheirOwn) {
    Material m("multi", SlotLayerShader::kName);
    auto a = Solid(1, 1, Color32(255, 0, 0, 255));
    auto b = Solid(1, 1, Color32(0, 255, 0, 255));
    // _tex2 is set before _tex1 on purpose: sorting by name would give the opposite order from the
    // one expected below.
    m.SetTexture("_tex2", a);
    m.SetTexture("_tex1", b);
    m.SetTexture("_tex2", nullptr);  // emptied, stays in place
    m.SetTexture("_tex2", b);
    EXPECT_EQ(SlotNames(m), (std::vector<std::string>{"_tex2", "_tex1"}));
    EXPECT_EQ(m.GetTexture("_tex2"), b);
    EXPECT_FALSE(m.GetTexture("_tex3"));
    // Looking up a missing slot must not create it; the count of two at the end depends on that.
    EXPECT_FALSE(m.HasProperty("_tex3"));

    Material copy(m);
    // The copy changes one shared name and adds a new one, so both a shared texture entry and a
    // shared slot list would show in the original.
    copy.SetTexture("_tex1", a);
    copy.SetTexture("_tex9", a);
    EXPECT_EQ(m.GetTexture("_tex1"), b);
    EXPECT_EQ(m.textureSlots().size(), 2u);
}

TEST(MaterialSlotsTest, LayersAreDrawnInSlotOrderWithStraightAlphaOver) {
    test::SoftwareScreen screen(8, 8);
    struct Case {
        const char* what;
        Color32 start;  // what the target holds before the draw
        std::vector<Color32> layers;
    };
    // Half blue over half red on a clear target: the alpha is 128 + 128 * 127/255, about 191.7, so
    // 192. Red is 255 * 63.7/191.7 = 85 and blue 255 * 128/191.7 = 170, giving (85, 0, 170, 192).
    const Case cases[] = {
        {"opaque layer hides what is below", {0, 0, 0, 0}, {{10, 20, 30, 255}, {200, 100, 50, 255}}},
        {"half cover on a clear target keeps its colour", {0, 0, 0, 0}, {{200, 100, 50, 128}}},
        {"half blue over opaque red", {0, 0, 0, 0}, {{255, 0, 0, 255}, {0, 0, 255, 128}}},
        {"half over half", {0, 0, 0, 0}, {{255, 0, 0, 128}, {0, 0, 255, 128}}},
        {"transparent layer changes nothing", {40, 50, 60, 255}, {{255, 255, 255, 0}}},
        {"drawn over what the target held", {0, 255, 0, 255}, {{0, 0, 255, 64}, {255, 0, 0, 64}}},
    };
    for (const Case& c : cases) {
        RenderTexture target(2, 2);
        RenderDevice::PushRenderTarget(&target);
        // Clear acts on the current target, so the target is pushed just for this and popped
        // before the Blit, which is given its target directly.
        RenderDevice::Clear(c.start);
        RenderDevice::PopRenderTarget();
        Material m("multi", SlotLayerShader::kName);
        Color32 expected = c.start;
        for (std::size_t i = 0; i < c.layers.size(); ++i) {
            m.SetTexture("_tex" + std::to_string(i + 1), Solid(2, 2, c.layers[i]));
            // Blends in the same order as the slots were set, each layer over the result so far.
            expected = Reference(expected, c.layers[i]);
        }
        ASSERT_TRUE(Graphics::Blit(&target, m)) << c.what;
        ExpectNear(TargetPixel(target, 1, 1), expected, c.what);
        // Blit has to restore the target that was current before it, which is none here.
        EXPECT_EQ(RenderDevice::currentRenderTarget(), nullptr) << c.what;
    }
}

TEST(MaterialSlotsTest, SmallLayersStretchOverTheTargetAndEmptySlotsDrawNothing) {
    test::SoftwareScreen screen(8, 8);
    RenderTexture target(4, 4);
    // Left column red, right column blue, bottom row first.
    auto halves = std::make_shared<Texture2D>(2, 1);
    halves->SetPixels32(std::vector<Color32>{{255, 0, 0, 255}, {0, 0, 255, 255}});
    Material m("multi", SlotLayerShader::kName);
    m.SetTexture("_tex1", halves);
    // An empty slot is skipped and does not make the Blit fail.
    m.SetTexture("_tex2", nullptr);
    ASSERT_TRUE(Graphics::Blit(&target, m));
    // The 2 x 1 texture covers 4 x 4 pixels, so columns 0 and 1 are red and 2 and 3 blue. Columns
    // 1 and 2 touch the seam, and exact colours there mean the halves are not blended; rows 3 and
    // 0 show that the single row fills the height.
    EXPECT_EQ(TargetPixel(target, 1, 3), Color32(255, 0, 0, 255));
    EXPECT_EQ(TargetPixel(target, 2, 0), Color32(0, 0, 255, 255));

    // Swapping the slots' contents swaps which layer ends on top.
    auto red = Solid(1, 1, Color32(255, 0, 0, 255));
    auto green = Solid(1, 1, Color32(0, 255, 0, 255));
    m.SetTexture("_tex1", red);
    m.SetTexture("_tex2", green);
    ASSERT_TRUE(Graphics::Blit(&target, m));
    EXPECT_EQ(TargetPixel(target, 0, 0), Color32(0, 255, 0, 255));
    // Setting a slot again keeps its place, so _tex2 is still drawn last and its new content ends
    // on top.
    m.SetTexture("_tex1", green);
    m.SetTexture("_tex2", red);
    ASSERT_TRUE(Graphics::Blit(&target, m));
    EXPECT_EQ(TargetPixel(target, 0, 0), Color32(255, 0, 0, 255));
}

TEST(MaterialSlotsTest, AnUnknownShaderOrNoRendererDrawsNothing) {
    Material m("odd", "NoSuchShader");
    // The material has a texture to draw, so only the unknown shader name can make the Blit below
    // fail.
    m.SetTexture("_tex1", Solid(1, 1, Color32(255, 255, 255, 255)));
    RenderTexture target(2, 2);
    EXPECT_FALSE(Graphics::Blit(&target, Material("multi", SlotLayerShader::kName)));  // nothing attached
    test::SoftwareScreen screen(8, 8);
    EXPECT_FALSE(Graphics::Blit(&target, m));
    EXPECT_EQ(TargetPixel(target, 0, 0), Color32(0, 0, 0, 0));
    EXPECT_TRUE(Graphics::HasShader(SlotLayerShader::kName));

    // A shader registered by name answers for the materials that name it.
    int calls = 0;
    // The expression counts the run and returns true, so one call serves both checks below.
    Graphics::RegisterShader("Test/Count", [&calls](const Material&) { return ++calls > 0; });
    EXPECT_TRUE(Graphics::Blit(&target, Material("count", "Test/Count")));
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace engine
