/*
 * Turns the render size of the canvas on the same object into a scale factor and writes it there
 * along with the pixels per unit.
 */
#include "engine/ui/CanvasScaler.h"

#include <cmath>

#include "engine/render/RenderDevice.h"
#include "engine/ui/Canvas.h"

namespace engine {

float CanvasScaler::ComputeScaleFactor(Vector2 screen) const {
    if (scaleMode_ == ScaleMode::ConstantPixelSize) return scaleFactor_;
    Vector2 ref = referenceResolution_;
    if (ref.x <= 0.0f || ref.y <= 0.0f || screen.x <= 0.0f || screen.y <= 0.0f) return 1.0f;
    float rw = screen.x / ref.x;
    float rh = screen.y / ref.y;
    // With a reference of 800x600 and a screen of 1600x900 the ratios are 2 and 1.5: Expand takes
    // 1.5, Shrink 2.
    switch (matchMode_) {
        case ScreenMatchMode::Expand:
            return std::fmin(rw, rh);
        case ScreenMatchMode::Shrink:
            return std::fmax(rw, rh);
        case ScreenMatchMode::MatchWidthOrHeight:
        default:
            return MatchWidthOrHeightFactor(screen, ref, match_);
    }
}

float CanvasScaler::MatchWidthOrHeightFactor(Vector2 screen, Vector2 ref, float match) {
    if (ref.x <= 0.0f || ref.y <= 0.0f) return 1.0f;
    const float rw = screen.x / ref.x;
    const float rh = screen.y / ref.y;
    // For the same sizes a match of 0.5 gives 2 + (1.5 - 2) * 0.5 = 1.75.
    return rw + (rh - rw) * match;
}

void CanvasScaler::Handle() {
    auto* canvas = GetComponent<Canvas>();
    // A nested canvas is left untouched.
    if (!canvas || !canvas->isRootCanvas()) return;
    canvas->SetScaleFactor(ComputeScaleFactor(canvas->renderSize()));
    canvas->SetReferencePixelsPerUnit(referencePixelsPerUnit_);
}

void CanvasScaler::OnEnable() { Handle(); }

}  // namespace engine
