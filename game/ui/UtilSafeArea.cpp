/*
 * Finds the safe-area root and converts between screen pixels and canvas units around it. Both
 * conversions divide by the canvas's local scale, while the captured area itself stays in pixels.
 */
#include "game/ui/UtilSafeArea.h"

#include "engine/render/RenderDevice.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/core/UtilScene.h"
#include "game/ui/SafeAreaResize.h"

namespace LocalApplication::Util {

SafeAreaResize* GetSafeArea() {
    engine::GameObject* canvas = GetMainCanvasObject(false);
    return canvas ? canvas->GetComponentInChildren<SafeAreaResize>() : nullptr;
}

engine::Vector2 SafeAreaPoint(engine::Vector2 screen) {
    SafeAreaResize* safe = GetSafeArea();
    float scale = 1.0f;
    engine::Vector2 corner;
    if (safe) {
        corner = {safe->safeArea.x, safe->safeArea.y};
        if (engine::Transform* canvas = safe->transform()->parent()) scale = canvas->localScale().x;
    }
    // A canvas scaled to zero would otherwise divide by zero.
    if (scale == 0.0f) scale = 1.0f;
    return {screen.x / scale - corner.x * 0.5f, screen.y / scale - corner.y * 0.5f};
}

void CoverSafeAreaMargins(engine::RectTransform* rt) {
    if (!rt) return;
    // The search starts at the parent, so a SafeAreaResize on the cover itself isn't taken.
    engine::Transform* above = rt->parent();
    SafeAreaResize* safe = above ? above->gameObject()->GetComponentInParent<SafeAreaResize>() : nullptr;
    if (!safe || !safe->ExistsSafeAreaSpace()) return;
    engine::Transform* safeParent = safe->transform()->parent();
    engine::Canvas* canvas = safeParent ? safeParent->gameObject()->GetComponentInParent<engine::Canvas>() : nullptr;
    if (!canvas) return;
    // Outside overlay mode the cover simply takes the canvas's own size, centred by its anchors.
    if (canvas->renderMode() != engine::RenderMode::ScreenSpaceOverlay) {
        rt->SetSizeDelta(canvas->rectTransform()->sizeDelta());
        rt->SetAnchorMin({0.5f, 0.5f});
        rt->SetAnchorMax({0.5f, 0.5f});
    } else {
        const engine::Vector3 canvasScale = canvas->transform()->localScale();
        const engine::Rect area = safe->safeArea;
        const float screenW = static_cast<float>(engine::RenderDevice::screenWidth());
        const float screenH = static_cast<float>(engine::RenderDevice::screenHeight());
        // Margins are pixels and sizeDelta is canvas units: 2000 - 1800 pixels at scale 2 adds
        // 100. They are added to the present size, so a second call on the same cover would add
        // them again.
        rt->SetSizeDelta(rt->sizeDelta() + engine::Vector2((screenW - area.width) / canvasScale.x,
                                                           (screenH - area.height) / canvasScale.y));
    }
    // The cover's centre goes to the screen's, wherever the safe area lies.
    rt->SetLocalPosition(rt->localPosition() - safe->transform()->localPosition());
}

}  // namespace LocalApplication::Util
