#pragma once
// Clips the maskable graphics at and below its object to its rectangle
// (its screen-space bounding box). Nested masks intersect. Points outside
// the rectangle do not hit anything below it.
#include "engine/core/Behaviour.h"
#include "engine/core/Rect.h"
#include "engine/ui/ICanvasRaycastFilter.h"

namespace engine {

class RectTransform;

class RectMask2D : public Behaviour, public ICanvasRaycastFilter {
public:
    RectTransform* rectTransform() const;
    // The clip rectangle in screen pixels (lower-left origin).
    Rect ScreenRect() const;

    bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const override;
};

}  // namespace engine
