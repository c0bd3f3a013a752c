/*
 * Provides float triple arithmetic as inline functions that work on copies, with the projection,
 * reflection and angle functions built from Dot and Cross. Because conversion to Vector2 is
 * implicit, an operation missing here could quietly resolve to the 2D one, so new operators need
 * care. As in Vector2, nothing is remembered between calls, and SmoothDamp's velocity belongs to
 * the caller.
 */
#pragma once
// 3D vector; converts to and from Vector2 (z dropped / zero) as game code
// mixes the two freely. == is approximate (squared distance below 1e-10).
#include <cmath>

#include "engine/core/Mathf.h"
#include "engine/core/Vector2.h"

namespace engine {

struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    static constexpr float kEpsilon = 1e-5f;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_ = 0.0f) : x(x_), y(y_), z(z_) {}
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0.0f) {}  // NOLINT: implicit by design
    // A round trip through Vector2 loses depth: (1, 2, 3) comes back as (1, 2, 0).
    constexpr operator Vector2() const { return {x, y}; }      // NOLINT: implicit by design

    static constexpr Vector3 zero() { return {0.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 one() { return {1.0f, 1.0f, 1.0f}; }
    static constexpr Vector3 up() { return {0.0f, 1.0f, 0.0f}; }
    static constexpr Vector3 down() { return {0.0f, -1.0f, 0.0f}; }
    static constexpr Vector3 left() { return {-1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 right() { return {1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 forward() { return {0.0f, 0.0f, 1.0f}; }
    static constexpr Vector3 back() { return {0.0f, 0.0f, -1.0f}; }

    // Index 0 is x and 1 is y; any other value selects z without a range check.
    float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }
    float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }

    float sqrMagnitude() const { return x * x + y * y + z * z; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    // Zero for vectors too short to normalise.
    Vector3 normalized() const {
        float m = magnitude();
        return m > kEpsilon ? Vector3(x / m, y / m, z / m) : zero();
    }
    void Normalize() { *this = normalized(); }
    void Set(float nx, float ny, float nz) { x = nx; y = ny; z = nz; }

    friend constexpr Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend constexpr Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend constexpr Vector3 operator-(Vector3 a) { return {-a.x, -a.y, -a.z}; }
    friend constexpr Vector3 operator*(Vector3 a, float d) { return {a.x * d, a.y * d, a.z * d}; }
    friend constexpr Vector3 operator*(float d, Vector3 a) { return {a.x * d, a.y * d, a.z * d}; }
    friend constexpr Vector3 operator/(Vector3 a, float d) { return {a.x / d, a.y / d, a.z / d}; }
    // No component-wise product here: without these the operands would
    // silently convert to Vector2 and lose z.
    friend Vector3 operator*(Vector3, Vector3) = delete;
    friend Vector3 operator/(Vector3, Vector3) = delete;
    Vector3& operator+=(Vector3 b) { return *this = *this + b; }
    Vector3& operator-=(Vector3 b) { return *this = *this - b; }
    Vector3& operator*=(float d) { return *this = *this * d; }
    Vector3& operator/=(float d) { return *this = *this / d; }
    // A z difference of 9e-6 squares to 8.1e-11 and counts as equal, while 1.1e-5 squares to
    // 1.21e-10 and does not.
    friend bool operator==(Vector3 a, Vector3 b) { return (a - b).sqrMagnitude() < kEpsilon * kEpsilon; }
    friend bool operator!=(Vector3 a, Vector3 b) { return !(a == b); }

    static float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // Order matters: right() crossed with up() gives forward(), and swapping them gives back().
    // Parallel vectors give zero.
    static Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
    // The component-wise product under a name, since the operator for it is deleted.
    static Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static Vector3 Min(Vector3 a, Vector3 b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
    }
    static Vector3 Max(Vector3 a, Vector3 b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
    }
    static Vector3 Lerp(Vector3 a, Vector3 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    // Values of t outside 0 to 1 extrapolate past the end points; Lerp clamps t first.
    static Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) {
        Vector3 d = target - current;
        float m = d.magnitude();
        // Returning the target itself ends the motion exactly there. The separate zero test
        // protects the division below when the step is negative and both points coincide.
        if (m <= maxDistanceDelta || m == 0.0f) return target;
        return current + d / m * maxDistanceDelta;
    }
    static Vector3 ClampMagnitude(Vector3 v, float maxLength) {
        float sq = v.sqrMagnitude();
        // Both sides are squared, so vectors already short enough return unchanged without a
        // square root.
        if (sq > maxLength * maxLength) return v / std::sqrt(sq) * maxLength;
        return v;
    }
    // Dividing by the squared length means onNormal need not be a unit vector. Projecting (3, 4,
    // 0) onto (2, 0, 0) gives 6 / 4 = 1.5 times the normal, which is (3, 0, 0).
    static Vector3 Project(Vector3 v, Vector3 onNormal) {
        float sq = Dot(onNormal, onNormal);
        // A normal this short has no usable direction; returning zero also makes ProjectOnPlane
        // hand back v unchanged.
        if (sq < 1e-15f) return zero();
        return onNormal * (Dot(v, onNormal) / sq);
    }
    static Vector3 ProjectOnPlane(Vector3 v, Vector3 planeNormal) { return v - Project(v, planeNormal); }
    // Expects a unit normal, unlike Project: a normal of length 2 would make the correction four
    // times too large.
    static Vector3 Reflect(Vector3 dir, Vector3 normal) { return dir - 2.0f * Dot(dir, normal) * normal; }
    // Unsigned angle in degrees.
    static float Angle(Vector3 from, Vector3 to) {
        float denom = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
        // If either vector is zero there is no angle to measure, and 0 is returned instead of
        // dividing by zero.
        if (denom < 1e-15f) return 0.0f;
        // The clamp keeps rounding error from taking the cosine outside the range acos accepts.
        return std::acos(Mathf::Clamp(Dot(from, to) / denom, -1.0f, 1.0f)) * Mathf::Rad2Deg;
    }
    // The axis decides only the sign; the size is the full angle between the vectors, not one
    // measured around the axis. From right() to up() is +90 about forward() and -90 about back().
    // A zero dot product counts as positive.
    static float SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
        float s = Dot(axis, Cross(from, to)) >= 0.0f ? 1.0f : -1.0f;
        return Angle(from, to) * s;
    }
    // Runs the scalar version once per axis, each with its own velocity component, so a diagonal
    // move can exceed maxSpeed in total length.
    static Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime,
                              float maxSpeed, float deltaTime) {
        return {Mathf::SmoothDamp(current.x, target.x, velocity.x, smoothTime, maxSpeed, deltaTime),
                Mathf::SmoothDamp(current.y, target.y, velocity.y, smoothTime, maxSpeed, deltaTime),
                Mathf::SmoothDamp(current.z, target.z, velocity.z, smoothTime, maxSpeed, deltaTime)};
    }
};

}  // namespace engine
