/*
 * Turns screen positions into points of the scene and the main camera's view into flick bases. The
 * touch and ground forms all lead to the one TryHitScreenPoint that casts a ray.
 */
#include "game/core/UtilScreen.h"

#include "engine/input/Input.h"
#include "game/core/CameraUtil.h"
#include "game/core/UtilScene.h"
#include "game/core/UtilSize.h"

namespace LocalApplication::Util {

using engine::Camera;
using engine::Vector3;

bool TryHitScreenPoint(const engine::Plane& plane, engine::Vector2 v2, Vector3& v3, bool doRound) {
    // Cleared first, so each failing return below leaves zero and not the caller's old value.
    v3 = Vector3::zero();
    Camera* camera = CameraUtil::GetMainCamera();
    if (camera == nullptr) return false;
    const engine::Ray ray = camera->ScreenPointToRay(Vector3(v2.x, v2.y, 0.0f));
    float enter = 0.0f;
    if (!plane.Raycast(ray, enter)) return false;
    v3 = ray.GetPoint(enter);
    // Rounds all three axes, so on a tilted plane the result may lie slightly off it.
    if (doRound) Round(&v3);
    return true;
}

bool TryHitScreenPointToGround(engine::Vector2 v2, Vector3& v3, bool doRound) {
    return TryHitScreenPoint(groundPlane, v2, v3, doRound);
}

bool TryHitScreenPoint(const engine::Plane& plane, Vector3& v3, bool doRound) {
    if (engine::Input::touchCount() == 0) {
        v3 = Vector3::zero();
        return false;
    }
    return TryHitScreenPoint(plane, engine::Input::GetTouch(0).position, v3, doRound);
}

bool TryHitScreenPointToGround(Vector3& v3, bool doRound) {
    return TryHitScreenPoint(groundPlane, v3, doRound);
}

void SyncCameraSizeToCanvasSize(Camera* c) {
    if (c == nullptr) return;
    // Orthographic size is half the view's height: a canvas 1080 high gives 540. GetMainCanvasSize
    // may create the canvas.
    c->SetOrthographicSize(GetMainCanvasSize().y / 2.0f);
}

void CalculateFlickBaseWithCamera() {
    Camera* camera = CameraUtil::GetMainCamera();
    if (camera == nullptr) return;
    const Vector3 origin = camera->WorldToScreenPoint(Vector3::zero());
    auto screenDirection = [&](Vector3 world) {
        Vector3 d = camera->WorldToScreenPoint(world) - origin;
        // Screen z is depth, dropped so that only the on-screen direction counts.
        d.z = 0.0f;
        return d.normalized();
    };
    FlickUpBase(screenDirection(Vector3::forward()));
    FlickDownBase(screenDirection(Vector3::back()));
    FlickLeftBase(screenDirection(Vector3::left()));
    FlickRightBase(screenDirection(Vector3::right()));
    // Must come last, as it blends the four bases just stored.
    NoramlizeFlickBase();
}

}  // namespace LocalApplication::Util
