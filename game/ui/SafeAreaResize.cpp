/*
 * Turns the safe area from pixels into anchor fractions of the screen. Apply captures the area,
 * and the two queries work from that captured value.
 */
#include "game/ui/SafeAreaResize.h"

#include "engine/render/RenderDevice.h"
#include "engine/ui/RectTransform.h"

namespace LocalApplication {

void SafeAreaResize::Apply() {
    safeArea = engine::RenderDevice::safeArea();
    const float width = static_cast<float>(engine::RenderDevice::screenWidth());
    const float height = static_cast<float>(engine::RenderDevice::screenHeight());
    auto* rect = dynamic_cast<engine::RectTransform*>(transform());
    // The area is already captured here, so the queries work even when no anchors can be set.
    if (rect == nullptr || width <= 0.0f || height <= 0.0f) return;
    // On a screen 2000 high, an area from 100 to 1900 gives anchors 0.05 and 0.95.
    rect->SetAnchorMin({safeArea.x / width, safeArea.y / height});
    rect->SetAnchorMax({(safeArea.x + safeArea.width) / width, (safeArea.y + safeArea.height) / height});
}

engine::Rect SafeAreaResize::scaledSafeArea() const {
    const engine::Vector3 scale = transform()->lossyScale();
    if (scale.x == 0.0f || scale.y == 0.0f) return safeArea;
    return {safeArea.x / scale.x, safeArea.y / scale.y, safeArea.width / scale.x, safeArea.height / scale.y};
}

bool SafeAreaResize::ExistsSafeAreaSpace() const {
    return safeArea.width != static_cast<float>(engine::RenderDevice::screenWidth()) ||
           safeArea.height != static_cast<float>(engine::RenderDevice::screenHeight());
}

}  // namespace LocalApplication
