/*
 * Turns the hole test round: a point inside the hole's rectangle is not a valid hit on the cover,
 * while a missing or inactive hole leaves the whole cover blocking.
 */
#include "engine/ui/UnmaskRaycastFilter.h"

#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Unmask.h"

namespace engine {

bool UnmaskRaycastFilter::IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const {
    Unmask* hole = target_.get();
    if (!hole || !hole->isActiveAndEnabled()) return true;
    return !RectTransformUtility::RectangleContainsScreenPoint(hole->rectTransform(), screenPoint, eventCamera);
}

}  // namespace engine
