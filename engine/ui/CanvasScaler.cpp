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
    switch (matchMode_) {
        case ScreenMatchMode::Expand:
            return std::fmin(rw, rh);
        case ScreenMatchMode::Shrink:
            return std::fmax(rw, rh);
        case ScreenMatchMode::MatchWidthOrHeight:
        default: {
            float logW = std::log2(rw);
            float logH = std::log2(rh);
            return std::exp2(logW + (logH - logW) * match_);
        }
    }
}

void CanvasScaler::Handle() {
    auto* canvas = GetComponent<Canvas>();
    if (!canvas || !canvas->isRootCanvas()) return;
    canvas->SetScaleFactor(ComputeScaleFactor(canvas->renderSize()));
    canvas->SetReferencePixelsPerUnit(referencePixelsPerUnit_);
}

void CanvasScaler::OnEnable() { Handle(); }

}  // namespace engine
