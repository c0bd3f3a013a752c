/*
 * Casts a ray against an oriented box by moving the ray into the box's own space, where Slabs
 * tests it against an axis-aligned box, and moving the hit back. Where the transform flattens an
 * axis and has no inverse, the ray is tested against bounds() in world space.
 */
#include "engine/physics/BoxCollider.h"

#include <cmath>
#include <limits>

#include "engine/core/Transform.h"

namespace engine {

namespace {

Vector3 Abs(Vector3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }

// Determinant of the upper 3x3 part, the volume scale: scaling by 2, 3 and 4 gives 24, and one
// zero scale gives 0, so there is no inverse.
float Determinant3(const Matrix4x4& m) {
    return m.m(0, 0) * (m.m(1, 1) * m.m(2, 2) - m.m(1, 2) * m.m(2, 1)) -
           m.m(0, 1) * (m.m(1, 0) * m.m(2, 2) - m.m(1, 2) * m.m(2, 0)) +
           m.m(0, 2) * (m.m(1, 0) * m.m(2, 1) - m.m(1, 1) * m.m(2, 0));
}

// Slab test of a ray against the box [mn, mx]: entry parameter and the axis
// of the entry face (sign gives the side), or false.
bool Slabs(Vector3 origin, Vector3 dir, Vector3 mn, Vector3 mx, float& tEnter, int& axis, float& side) {
    float t0 = -std::numeric_limits<float>::infinity();
    float t1 = std::numeric_limits<float>::infinity();
    axis = -1;
    side = 0.0f;
    for (int i = 0; i < 3; ++i) {
        const float o = origin[i], d = dir[i];
        if (std::fabs(d) < 1e-12f) {
            if (o < mn[i] || o > mx[i]) return false;
            continue;
        }
        // For an origin at -5, direction 1 and a slab from -1 to 1, a is 4 and b is 6, entering by
        // the low face. A negative direction gives them the other way round, so they are swapped
        // and the high face is the entry.
        float a = (mn[i] - o) / d, b = (mx[i] - o) / d;
        float s = -1.0f;
        if (a > b) {
            std::swap(a, b);
            s = 1.0f;
        }
        if (a > t0) {
            t0 = a;
            axis = i;
            side = s;
        }
        t1 = std::min(t1, b);
        if (t0 > t1) return false;
    }
    tEnter = t0;
    return axis >= 0;
}

}  // namespace

Bounds BoxCollider::bounds() const {
    const Matrix4x4& m = transform()->localToWorldMatrix();
    const Vector3 half = Abs(size_) * 0.5f;
    // Starting from the centre at zero size keeps the world origin out of the box.
    Bounds b(m.MultiplyPoint3x4(center_), Vector3::zero());
    for (int i = 0; i < 8; ++i) {
        // The bits of i pick the signs: 5 gives +x, -y, +z.
        const Vector3 corner(center_.x + (i & 1 ? half.x : -half.x), center_.y + (i & 2 ? half.y : -half.y),
                             center_.z + (i & 4 ? half.z : -half.z));
        b.Encapsulate(m.MultiplyPoint3x4(corner));
    }
    return b;
}

std::optional<Collider::Hit> BoxCollider::Raycast(const Ray& ray, float maxDistance) const {
    const Matrix4x4& toWorld = transform()->localToWorldMatrix();
    float t = 0.0f, side = 0.0f;
    int axis = -1;
    Hit hit;
    if (std::fabs(Determinant3(toWorld)) > 1e-12f) {
        // Test in the box's own space; distances are measured back in the world.
        const Matrix4x4 toLocal = toWorld.inverse();
        const Vector3 o = toLocal.MultiplyPoint3x4(ray.origin);
        // Left unnormalized, so that t means the same in both spaces: under a uniform scale of 2,
        // a direction of length 1 becomes 0.5 here.
        const Vector3 d = toLocal.MultiplyVector(ray.direction);
        const Vector3 half = Abs(size_) * 0.5f;
        // A negative t means the box lies behind the ray or around its start.
        if (!Slabs(o, d, center_ - half, center_ + half, t, axis, side) || t < 0.0f) return std::nullopt;
        hit.point = toWorld.MultiplyPoint3x4(o + d * t);
        Vector3 n;
        n[axis] = side;
        // Normals transform with the inverse transpose.
        const Matrix4x4& inv = toLocal;
        hit.normal = Vector3(inv.m(0, 0) * n.x + inv.m(1, 0) * n.y + inv.m(2, 0) * n.z,
                             inv.m(0, 1) * n.x + inv.m(1, 1) * n.y + inv.m(2, 1) * n.z,
                             inv.m(0, 2) * n.x + inv.m(1, 2) * n.y + inv.m(2, 2) * n.z)
                         .normalized();
    } else {
        // A transform scaled flat to zero: the box is its world bounds.
        const Bounds b = bounds();
        if (!Slabs(ray.origin, ray.direction, b.min(), b.max(), t, axis, side) || t < 0.0f) return std::nullopt;
        hit.point = ray.GetPoint(t);
        Vector3 n;
        n[axis] = side;
        hit.normal = n;
    }
    hit.distance = Vector3::Distance(ray.origin, hit.point);
    if (hit.distance > maxDistance) return std::nullopt;
    return hit;
}

}  // namespace engine
