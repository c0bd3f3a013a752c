/*
 * Provides float pair arithmetic as small inline functions that take and return values. Compound
 * operators reuse the binary ones, and lengths, distances and angles build on sqrMagnitude. No
 * state is kept between calls; SmoothDamp leaves its running velocity with the caller.
 */
#pragma once
// 2D vector. == is approximate (squared distance below 1e-10), as game code
// expects of positions computed by float arithmetic.
#include <cmath>

#include "engine/core/Mathf.h"

namespace engine {

struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    static constexpr float kEpsilon = 1e-5f;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    static constexpr Vector2 zero() { return {0.0f, 0.0f}; }
    static constexpr Vector2 one() { return {1.0f, 1.0f}; }
    static constexpr Vector2 up() { return {0.0f, 1.0f}; }
    static constexpr Vector2 down() { return {0.0f, -1.0f}; }
    static constexpr Vector2 left() { return {-1.0f, 0.0f}; }
    static constexpr Vector2 right() { return {1.0f, 0.0f}; }

    // Any index other than 0 selects y; there is no range check.
    float& operator[](int i) { return i == 0 ? x : y; }
    float operator[](int i) const { return i == 0 ? x : y; }

    float sqrMagnitude() const { return x * x + y * y; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    // Zero for vectors too short to normalise.
    Vector2 normalized() const {
        float m = magnitude();
        return m > kEpsilon ? Vector2(x / m, y / m) : zero();
    }
    void Normalize() { *this = normalized(); }
    void Set(float nx, float ny) { x = nx; y = ny; }

    friend constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vector2 operator-(Vector2 a) { return {-a.x, -a.y}; }
    friend constexpr Vector2 operator*(Vector2 a, float d) { return {a.x * d, a.y * d}; }
    friend constexpr Vector2 operator*(float d, Vector2 a) { return {a.x * d, a.y * d}; }
    // Component-wise product.
    friend constexpr Vector2 operator*(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    friend constexpr Vector2 operator/(Vector2 a, float d) { return {a.x / d, a.y / d}; }
    friend constexpr Vector2 operator/(Vector2 a, Vector2 b) { return {a.x / b.x, a.y / b.y}; }
    Vector2& operator+=(Vector2 b) { return *this = *this + b; }
    Vector2& operator-=(Vector2 b) { return *this = *this - b; }
    Vector2& operator*=(float d) { return *this = *this * d; }
    Vector2& operator/=(float d) { return *this = *this / d; }
    // Closeness does not chain: x values 0, 0.8e-5 and 1.6e-5 are equal to their neighbours, but
    // the first and last differ. A vector holding NaN is unequal even to itself.
    friend bool operator==(Vector2 a, Vector2 b) { return (a - b).sqrMagnitude() < kEpsilon * kEpsilon; }
    friend bool operator!=(Vector2 a, Vector2 b) { return !(a == b); }

    static float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }
    static Vector2 Scale(Vector2 a, Vector2 b) { return a * b; }
    static Vector2 Min(Vector2 a, Vector2 b) { return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)}; }
    static Vector2 Max(Vector2 a, Vector2 b) { return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)}; }
    static Vector2 Lerp(Vector2 a, Vector2 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    static Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
    // Lands exactly on the target once it is within reach, so it does not overshoot. From (0, 0)
    // towards (3, 4) with a step of 1, the distance is 5 and the result is (0.6, 0.8). A negative
    // step moves away from the target.
    static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta) {
        Vector2 d = target - current;
        float m = d.magnitude();
        // The zero test matters for a negative step taken at the target, where d / m would divide
        // by zero.
        if (m <= maxDistanceDelta || m == 0.0f) return target;
        return current + d / m * maxDistanceDelta;
    }
    static Vector2 ClampMagnitude(Vector2 v, float maxLength) {
        float sq = v.sqrMagnitude();
        // Comparing squares saves the square root for vectors that need shortening: (3, 4) limited
        // to 2.5 becomes (1.5, 2).
        if (sq > maxLength * maxLength) return v / std::sqrt(sq) * maxLength;
        return v;
    }
    // A quarter turn counter-clockwise: (1, 0) gives (0, 1).
    static Vector2 Perpendicular(Vector2 v) { return {-v.y, v.x}; }
    // The normal must have unit length. (1, -1) against (0, 1) has a dot product of -1 and
    // reflects to (1, 1).
    static Vector2 Reflect(Vector2 dir, Vector2 normal) { return dir - 2.0f * Dot(dir, normal) * normal; }
    // Unsigned angle in degrees.
    static float Angle(Vector2 from, Vector2 to) {
        float denom = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
        if (denom < 1e-15f) return 0.0f;
        // Rounding can push the quotient just past 1 or -1, where acos would return NaN, hence the
        // clamp.
        return std::acos(Mathf::Clamp(Dot(from, to) / denom, -1.0f, 1.0f)) * Mathf::Rad2Deg;
    }
    // Counter-clockwise positive.
    static float SignedAngle(Vector2 from, Vector2 to) {
        // Takes the sign from the 2D cross product. Zero counts as positive, so opposite vectors
        // give +180.
        float s = from.x * to.y - from.y * to.x >= 0.0f ? 1.0f : -1.0f;
        return Angle(from, to) * s;
    }
    // Damps x and y independently, so maxSpeed applies per axis and not to the vector's length.
    // Pass the same velocity variable on successive calls.
    static Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime,
                              float maxSpeed, float deltaTime) {
        return {Mathf::SmoothDamp(current.x, target.x, velocity.x, smoothTime, maxSpeed, deltaTime),
                Mathf::SmoothDamp(current.y, target.y, velocity.y, smoothTime, maxSpeed, deltaTime)};
    }
};

}  // namespace engine
