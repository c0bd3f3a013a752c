/*
 * Converts between world positions, screen pixels and main-canvas units. Camera and canvas are
 * looked up at the call and nothing is stored, so results follow the current screen and should not
 * be kept across a resize. A missing camera, sprite or target gives a neutral value instead of
 * failing.
 */
#include "game/ui/windows/UIUtilCoordinate.h"

#include "engine/render/RenderDevice.h"
#include "engine/ui/CanvasScaler.h"
#include "game/core/CameraUtil.h"
#include "game/core/UtilScene.h"

namespace LocalApplication::UIUtil {

engine::Vector2 WorldPos2ScreenPos(engine::Vector3 worldPos, engine::Camera* camera) {
    if (!camera) camera = CameraUtil::GetMainCamera();
    if (!camera) return engine::Vector2::zero();
    const engine::Vector3 pixel = camera->WorldToScreenPoint(worldPos);
    engine::Vector3 scale(1.0f, 1.0f, 1.0f);
    if (engine::GameObject* canvas = Util::GetMainCanvasObject(true)) scale = canvas->transform()->localScale();
    // Guards the divisions below. Without a canvas the scale stays 1 and the result is in pixels.
    if (scale.x == 0.0f || scale.y == 0.0f) return engine::Vector2::zero();
    const float width = static_cast<float>(engine::RenderDevice::screenWidth());
    const float height = static_cast<float>(engine::RenderDevice::screenHeight());
    // On a 1280 x 720 screen with canvas scale 2, pixel (960, 540) becomes (320 / 2, 180 / 2) =
    // (160, 90).
    return {(pixel.x - width * 0.5f) / scale.x, (pixel.y - height * 0.5f) / scale.y};
}

engine::Rect GetUIRect(engine::RectTransform* target) {
    if (!target) return {};
    engine::Vector3 corners[4];
    target->GetWorldCorners(corners);
    // Two opposite corners describe the whole target as long as it is not rotated.
    return engine::Rect::MinMaxRect(corners[0].x, corners[0].y, corners[2].x, corners[2].y);
}

engine::Vector3 SpriteScaleToUguiScale(const engine::Sprite* sp) {
    engine::Camera* camera = CameraUtil::GetMainCamera();
    const int cameraHeight = camera ? camera->pixelHeight() : 0;
    if (!sp || cameraHeight <= 0) return {1.0f, 1.0f, 1.0f};
    // The canvas's own factor, by the same formula as its scaler, so that a
    // marker keeps its look on a window of any shape.
    float k = 1.0f;
    engine::Canvas* canvas = Util::GetMainCanvas(true);
    if (auto* scaler = canvas ? canvas->gameObject()->GetComponent<engine::CanvasScaler>() : nullptr) {
        const engine::Vector2 screen(static_cast<float>(engine::RenderDevice::screenWidth()),
                                     static_cast<float>(engine::RenderDevice::screenHeight()));
        k = engine::CanvasScaler::MatchWidthOrHeightFactor(screen, scaler->referenceResolution(),
                                                           scaler->matchWidthOrHeight());
    }
    // 2 * size * (h * k / camera pixels) / (h / pixels per unit): the
    // sprite's pixel height h cancels out.
    const float s = 2.0f * camera->orthographicSize() * k * sp->pixelsPerUnit() / static_cast<float>(cameraHeight);
    // Orthographic size 5, k 1, 100 pixels per unit and a camera 1000 pixels high give 2 * 5 * 100
    // / 1000 = 1; k 2 doubles it.
    return {s, s, 1.0f};
}

engine::Vector3 SpriteScaleToUguiScale(const engine::Sprite* sp, engine::Vector3 parentScale) {
    const engine::Vector3 s = SpriteScaleToUguiScale(sp);
    // Dividing cancels the parent's scale: s 1 under a parent of 2 gives 0.5. An axis where the
    // parent is 0 takes s undivided.
    const float x = parentScale.x != 0.0f ? s.x / parentScale.x : s.x;
    const float y = parentScale.y != 0.0f ? s.y / parentScale.y : s.y;
    return {x, y, 1.0f};
}

}  // namespace LocalApplication::UIUtil
