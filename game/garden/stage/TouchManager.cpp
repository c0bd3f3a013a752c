/*
 * Finds what lies under the first finger with one ray per CheckTouchObject call and passes
 * arrivals and departures on to TouchTrigger. A trigger hears from here only when the touched
 * object changes; its own loop carries the touch in between. Lifting the finger, moving onto the
 * UI or hitting no collider all go through Release, which ends the touch.
 */
#include "game/garden/stage/TouchManager.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Physics.h"
#include "game/core/CameraUtil.h"
#include "game/core/input/GameInput.h"

namespace LocalApplication {

TouchManager& TouchManager::Instance() {
    static TouchManager instance;
    return instance;
}

TouchTrigger* TouchManager::CheckTouchObject() {
    // A trigger destroyed since the last step is forgotten without an end.
    if (GameInput::IsPointerOverUI(0)) return Release();
    if (!camera_) camera_ = CameraUtil::GetMainCamera();
    if (!camera_) return nullptr;
    if (!GameInput::IsButton(true)) return Release();

    const engine::Vector2 at = GameInput::GetPos(0) + touchOffset;
    const engine::Ray ray = camera_->ScreenPointToRay({at.x, at.y, 0.0f});
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(ray, hit)) return Release();

    touchingCollider_ = hit.collider;
    TouchTrigger* trigger = hit.collider->gameObject()->GetComponentInParent<TouchTrigger>();
    // With nothing touched before, null equals null here, so a collider without a trigger raises
    // no event.
    if (trigger == touchingObject_.get()) return trigger;
    if (touchingObject_) touchingObject_->EndTouch();
    if (trigger) trigger->StartTouch();
    touchingObject_ = trigger;
    return trigger;
}

TouchTrigger* TouchManager::Release() {
    if (touchingObject_) {
        // Held first: the end handlers may start something that reads it.
        TouchTrigger* ending = touchingObject_.get();
        touchingObject_ = nullptr;
        ending->EndTouch();
    }
    touchingCollider_ = nullptr;
    return nullptr;
}

}  // namespace LocalApplication
