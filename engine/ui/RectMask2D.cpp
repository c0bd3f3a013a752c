/*
 * Turns the object's rectangle into a screen-space clip area and a hit filter. ScreenRect projects
 * through the root canvas's event camera, or none when no canvas is found, while the hit test uses
 * the camera its caller passes.
 */
#include "engine/ui/RectMask2D.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

RectTransform* RectMask2D::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

Rect RectMask2D::ScreenRect() const {
    Canvas* canvas = gameObject()->GetComponentInParent<Canvas>(true);
    const Camera* camera = canvas ? canvas->rootCanvas()->eventCamera() : nullptr;
    return RectTransformUtility::ScreenRect(rectTransform(), camera);
}

bool RectMask2D::IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const {
    return RectTransformUtility::RectangleContainsScreenPoint(rectTransform(), screenPoint, eventCamera);
}

}  // namespace engine
