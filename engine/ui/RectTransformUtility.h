#pragma once
// Conversions between screen points and rect transforms. camera is the
// canvas's event camera: null for overlay canvases, whose world space is
// screen pixels.
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace engine {

class Camera;
class RectTransform;

class RectTransformUtility {
public:
    // The point of rect's plane under screenPoint, in rect's local space.
    // False when the ray runs parallel to the plane.
    static bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                   const Camera* camera, Vector2& localPoint);
    static bool ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                   const Camera* camera, Vector3& worldPoint);
    static bool RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint,
                                             const Camera* camera);
    static Vector2 WorldToScreenPoint(const Camera* camera, Vector3 worldPoint);
    // Bounding box of the rectangle's corners on screen.
    static Rect ScreenRect(const RectTransform* rect, const Camera* camera);
};

}  // namespace engine
