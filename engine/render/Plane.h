#pragma once
// A plane through the points p with Dot(normal, p) + distance == 0; the
// normal is a unit vector and points to the positive side.
#include <cmath>

#include "engine/core/Vector3.h"
#include "engine/render/Ray.h"

namespace engine {

struct Plane {
    Vector3 normal{0.0f, 1.0f, 0.0f};
    float distance = 0.0f;

    Plane() = default;
    Plane(Vector3 inNormal, Vector3 inPoint)
        : normal(inNormal.normalized()), distance(-Vector3::Dot(normal, inPoint)) {}
    Plane(Vector3 inNormal, float d) : normal(inNormal.normalized()), distance(d) {}

    float GetDistanceToPoint(Vector3 p) const { return Vector3::Dot(normal, p) + distance; }
    bool GetSide(Vector3 p) const { return GetDistanceToPoint(p) > 0.0f; }
    Vector3 ClosestPointOnPlane(Vector3 p) const { return p - normal * GetDistanceToPoint(p); }

    // Where the ray meets the plane. A ray parallel to the plane misses
    // (enter 0); a plane behind the origin gives false with the negative
    // distance in enter, as the familiar API does.
    bool Raycast(const Ray& ray, float& enter) const {
        const float along = Vector3::Dot(ray.direction, normal);
        const float from = -Vector3::Dot(ray.origin, normal) - distance;
        if (std::fabs(along) < 1e-6f) {
            enter = 0.0f;
            return false;
        }
        enter = from / along;
        return enter > 0.0f;
    }
};

}  // namespace engine
