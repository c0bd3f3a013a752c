/*
 * Checks how CanvasScaler turns a screen size into a scale factor, and how an overlay canvas
 * applies it. The first tests call the formula directly with a 750 x 1334 reference resolution;
 * the last goes through a UiScene canvas, where the factor also sets the canvas's local scale and
 * the size of its rect.
 */
#include <gtest/gtest.h>

#include "UiScene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "support/HeadlessWorld.h"

using namespace engine;

namespace {

using Mode = CanvasScaler::ScreenMatchMode;
using CanvasScalerTest = testsupport::HeadlessWorld;

TEST_F(CanvasScalerTest, ScaleWithScreenSizeFactor) {
    struct Case {
        Mode mode;
        float match;
        Vector2 screen;
        float expected;
    };
    // The factor blends the width ratio and the height ratio, with match as the weight of the
    // height. For 1500 x 1334 the ratios are 2 and 1, so match 0.25 gives 2 * 0.75 + 1 * 0.25 =
    // 1.75. Expand takes the smaller ratio and Shrink the larger; neither uses match. A 0 x 0
    // screen falls back to 1.
    const Case cases[] = {
        {Mode::MatchWidthOrHeight, 0.5f, {750, 1334}, 1.0f},
        {Mode::MatchWidthOrHeight, 0.5f, {1500, 2668}, 2.0f},
        // Linear between the two ratios: half of 0.5 and 1.
        {Mode::MatchWidthOrHeight, 0.5f, {375, 1334}, 0.75f},
        {Mode::MatchWidthOrHeight, 0.5f, {450, 800}, (450.0f / 750.0f + 800.0f / 1334.0f) / 2.0f},
        {Mode::MatchWidthOrHeight, 0.25f, {1500, 1334}, 2.0f * 0.75f + 1.0f * 0.25f},
        {Mode::MatchWidthOrHeight, 0.0f, {1080, 1920}, 1080.0f / 750.0f},
        {Mode::MatchWidthOrHeight, 1.0f, {1080, 1920}, 1920.0f / 1334.0f},
        {Mode::Expand, 0.5f, {1500, 1334}, 1.0f},
        {Mode::Shrink, 0.5f, {1500, 1334}, 2.0f},
        {Mode::MatchWidthOrHeight, 0.5f, {0, 0}, 1.0f},
    };
    auto* scaler = GameObject::Create("scaler")->AddComponent<CanvasScaler>();
    scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({750, 1334});
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.screen.x << "x" << c.screen.y << " mode " << static_cast<int>(c.mode));
        scaler->SetScreenMatchMode(c.mode);
        scaler->SetMatchWidthOrHeight(c.match);
        EXPECT_NEAR(scaler->ComputeScaleFactor(c.screen), c.expected, 1e-4f);
    }
    // A reference side of zero has no ratio, so the factor is 1 even though the height matches.
    scaler->SetReferenceResolution({0, 1334});
    EXPECT_FLOAT_EQ(scaler->ComputeScaleFactor({750, 1334}), 1.0f);
}

TEST_F(CanvasScalerTest, TheSharedFormulaIsTheScalersOwn) {
    auto* scaler = GameObject::Create("scaler")->AddComponent<CanvasScaler>();
    scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({750, 1334});
    scaler->SetMatchWidthOrHeight(0.5f);
    // Covers portrait and landscape. For 800 x 450 the ratios are about 1.067 and 0.337, which
    // average to about 0.702.
    for (Vector2 screen : {Vector2(450, 800), Vector2(1080, 1920), Vector2(800, 450), Vector2(1334, 750)}) {
        EXPECT_FLOAT_EQ(CanvasScaler::MatchWidthOrHeightFactor(screen, {750, 1334}, 0.5f),
                        scaler->ComputeScaleFactor(screen));
    }
    EXPECT_FLOAT_EQ(CanvasScaler::MatchWidthOrHeightFactor({800, 450}, {0, 1334}, 0.5f), 1.0f);
}

TEST_F(CanvasScalerTest, OverlayCanvasCoversTheScreenInCanvasUnits) {
    // Half the reference size on both axes, so the factor is 0.5 whatever the match weight.
    uitest::UiScene scene(375, 667);
    Canvas* canvas = scene.MakeCanvas();
    EXPECT_NEAR(canvas->scaleFactor(), 0.5f, 1e-4f);
    RectTransform* rt = canvas->rectTransform();
    // The rect is measured in canvas units: 375 / 0.5 = 750 and 667 / 0.5 = 1334. The local scale
    // brings the world corners back to screen pixels.
    EXPECT_NEAR(rt->rect().width, 750, 0.01f);
    EXPECT_NEAR(rt->rect().height, 1334, 0.01f);
    EXPECT_NEAR(rt->localScale().x, 0.5f, 1e-4f);
    Vector3 corners[4];
    rt->GetWorldCorners(corners);
    EXPECT_NEAR(corners[0].x, 0, 0.01f);
    EXPECT_NEAR(corners[2].x, 375, 0.01f);
    EXPECT_NEAR(corners[2].y, 667, 0.01f);

    RenderDevice::SetScreenSize(750, 1334);
    // Applies the new screen size at once, without running a frame.
    Canvas::ForceUpdateCanvases();
    EXPECT_NEAR(canvas->scaleFactor(), 1.0f, 1e-4f);
    EXPECT_NEAR(rt->rect().height, 1334, 0.01f);
}

}  // namespace
