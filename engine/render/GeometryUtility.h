#pragma once
// Frustum tests for culling and visibility.
#include <array>
#include <span>

#include "engine/core/Bounds.h"
#include "engine/render/Plane.h"

namespace engine {

class Camera;

class GeometryUtility {
public:
    // Left, right, bottom, top, near, far; normals inwards.
    static std::array<Plane, 6> CalculateFrustumPlanes(const Camera& camera);
    // True when the box is inside or crosses every plane's positive side.
    static bool TestPlanesAABB(std::span<const Plane> planes, const Bounds& bounds);
};

}  // namespace engine
