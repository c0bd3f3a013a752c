#pragma once
#include "engine/core/Vector2.h"

namespace engine {

class Camera;

// A component that can veto a ray cast hit on graphics at or below its
// object. eventCamera is null for overlay canvases.
class ICanvasRaycastFilter {
public:
    virtual ~ICanvasRaycastFilter() = default;
    virtual bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const = 0;
};

}  // namespace engine
