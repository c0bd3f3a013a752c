/*
 * Builds the six planes of an orthographic camera's view box and tests axis-aligned boxes against
 * such planes.
 */
#include "engine/render/GeometryUtility.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace engine {

std::array<Plane, 6> GeometryUtility::CalculateFrustumPlanes(const Camera& camera) {
    const Transform* t = camera.transform();
    const Vector3 pos = t->position();
    const Vector3 right = t->right(), up = t->up(), forward = t->forward();
    // The orthographic size is half the view height: size 5 at aspect 2 gives a view 20 wide and
    // 10 high.
    const float halfH = camera.orthographicSize();
    const float halfW = halfH * camera.aspect();
    return {Plane(right, pos - right * halfW), Plane(-right, pos + right * halfW),
            Plane(up, pos - up * halfH),       Plane(-up, pos + up * halfH),
            Plane(forward, pos + forward * camera.nearClipPlane()),
            Plane(-forward, pos + forward * camera.farClipPlane())};
}

bool GeometryUtility::TestPlanesAABB(std::span<const Plane> planes, const Bounds& bounds) {
    for (const Plane& p : planes) {
        // The box corner farthest along the normal decides.
        const Vector3 e = bounds.extents;
        const float reach = Mathf::Abs(p.normal.x) * e.x + Mathf::Abs(p.normal.y) * e.y + Mathf::Abs(p.normal.z) * e.z;
        // With centre distance -1.5 and reach 2 the box still crosses the plane; at -3 it lies
        // wholly behind, and one such plane is enough to reject it.
        if (p.GetDistanceToPoint(bounds.center) + reach < 0.0f) return false;
    }
    return true;
}

}  // namespace engine
