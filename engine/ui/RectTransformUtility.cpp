/*
 * Maps between screen pixels and the planes of rect transforms. Screen points become a ray that is
 * intersected with the rectangle's plane, then taken into local space for containment tests. The
 * opposite direction projects world corners to the screen. The out parameters are reset to zero
 * first, so a failed call leaves zero in them.
 */
#include "engine/ui/RectTransformUtility.h"

#include <cmath>

#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace engine {

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                              const Camera* camera, Vector3& worldPoint) {
    worldPoint = Vector3::zero();
    if (!rect) return false;
    // Without a camera the ray starts at the pixel itself, well in front of the canvas, and runs
    // straight along z.
    Vector3 origin{screenPoint.x, screenPoint.y, -1000.0f};
    Vector3 direction = Vector3::forward();
    if (camera) {
        Ray ray = camera->ScreenPointToRay({screenPoint.x, screenPoint.y, 0.0f});
        origin = ray.origin;
        direction = ray.direction;
    }
    Vector3 normal = rect->rotation() * Vector3::back();
    float denom = Vector3::Dot(direction, normal);
    // A plane seen edge-on has no single intersection, and dividing by a near-zero denom would
    // give a huge t.
    if (std::fabs(denom) < 1e-6f) return false;
    // Distance along the ray to the plane through the pivot: from z -1000 to an unrotated
    // rectangle at z 0, t is 1000.
    float t = Vector3::Dot(rect->position() - origin, normal) / denom;
    worldPoint = origin + direction * t;
    return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                              const Camera* camera, Vector2& localPoint) {
    localPoint = Vector2::zero();
    Vector3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, camera, world)) return false;
    localPoint = rect->InverseTransformPoint(world);
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint,
                                                        const Camera* camera) {
    Vector2 local;
    if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local)) return false;
    Rect r = rect->rect();
    // Edges inclusive on both sides, so a point on the border still hits.
    return local.x >= r.xMin() && local.x <= r.xMax() && local.y >= r.yMin() && local.y <= r.yMax();
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, Vector3 worldPoint) {
    if (!camera) return worldPoint;
    return camera->WorldToScreenPoint(worldPoint);
}

Rect RectTransformUtility::ScreenRect(const RectTransform* rect, const Camera* camera) {
    if (!rect) return {};
    Vector3 corners[4];
    rect->GetWorldCorners(corners);
    // Seeded from a real corner, because starting at zero would stretch the box to the screen
    // origin. All corners are visited since rotation or perspective can make any of them the
    // extreme one.
    Vector2 lo = WorldToScreenPoint(camera, corners[0]);
    Vector2 hi = lo;
    for (const auto& c : corners) {
        Vector2 s = WorldToScreenPoint(camera, c);
        lo = Vector2::Min(lo, s);
        hi = Vector2::Max(hi, s);
    }
    return Rect::MinMaxRect(lo.x, lo.y, hi.x, hi.y);
}

}  // namespace engine
