/*
 * Builds, combines, blends and applies rotations held as four floats. The vector product, Angle
 * and Slerp assume unit length, which Normalize restores where blending loses it. A quaternion and
 * its negation are the same rotation, so the angle and blend methods allow for the sign of the dot
 * product. Degenerate input such as zero length yields identity rather than NaN.
 */
#pragma once
// Rotation quaternion. Euler angles are degrees applied z, then x, then y
// (the convention of the original engine), so Euler(0, 90, 0) turns
// forward (0,0,1) into right (1,0,0). == compares rotations (dot near 1).
#include <cmath>

#include "engine/core/Mathf.h"
#include "engine/core/Vector3.h"

namespace engine {

struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static constexpr Quaternion identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }

    static Quaternion AngleAxis(float degrees, Vector3 axis) {
        Vector3 n = axis.normalized();
        if (n.sqrMagnitude() == 0.0f) return identity();
        // Half the angle, because rotating a vector applies the quaternion twice: 90 degrees about
        // y gives (0, 0.707, 0, 0.707).
        float half = degrees * Mathf::Deg2Rad * 0.5f;
        float s = std::sin(half);
        return {n.x * s, n.y * s, n.z * s, std::cos(half)};
    }
    static Quaternion Euler(float xDeg, float yDeg, float zDeg) {
        // The rightmost factor acts first, so swapping factors changes the rotation.
        return AngleAxis(yDeg, Vector3::up()) * AngleAxis(xDeg, Vector3::right()) *
               AngleAxis(zDeg, Vector3::forward());
    }
    static Quaternion Euler(Vector3 e) { return Euler(e.x, e.y, e.z); }

    // Degrees in [0, 360) that Euler() turns back into this rotation.
    Vector3 eulerAngles() const {
        Quaternion q = Normalize(*this);
        // Elements of the rotation matrix that the decomposition needs.
        float m02 = 2.0f * (q.x * q.z + q.w * q.y);
        float m22 = 1.0f - 2.0f * (q.x * q.x + q.y * q.y);
        float m12 = 2.0f * (q.y * q.z - q.w * q.x);
        float m10 = 2.0f * (q.x * q.y + q.w * q.z);
        float m11 = 1.0f - 2.0f * (q.x * q.x + q.z * q.z);
        float m00 = 1.0f - 2.0f * (q.y * q.y + q.z * q.z);
        float m20 = 2.0f * (q.x * q.z - q.w * q.y);
        // m12 is minus the sine of the x angle; rounding can push it just past 1, where asin gives
        // NaN.
        float sx = Mathf::Clamp(-m12, -1.0f, 1.0f);
        float ex = std::asin(sx);
        float ey = 0.0f;
        float ez = 0.0f;
        // Near x = 90 or -90, y and z turn about the same axis and the arguments of both atan2
        // calls approach zero, so the two angles cannot be told apart.
        if (std::fabs(sx) < 0.99999f) {
            // For (0, 0.707, 0, 0.707), m02 is 1 and m22 is 0, so y comes out as 90 degrees.
            ey = std::atan2(m02, m22);
            ez = std::atan2(m10, m11);
        } else {
            // Gimbal lock: fold all of the turn into y.
            ey = std::atan2(-m20, m00);
        }
        auto wrap = [](float rad) {
            float d = Mathf::Repeat(rad * Mathf::Rad2Deg, 360.0f);
            // A tiny negative angle can round up to 360 itself, which would leave the half-open
            // range.
            return d >= 360.0f ? 0.0f : d;
        };
        return {wrap(ex), wrap(ey), wrap(ez)};
    }

    static Quaternion Normalize(Quaternion q) {
        float m = std::sqrt(Dot(q, q));
        if (m < Mathf::Epsilon) return identity();
        return {q.x / m, q.y / m, q.z / m, q.w / m};
    }
    Quaternion normalized() const { return Normalize(*this); }

    static Quaternion Inverse(Quaternion q) {
        float n = Dot(q, q);
        if (n == 0.0f) return identity();
        return {-q.x / n, -q.y / n, -q.z / n, q.w / n};
    }
    static float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    // Angle between two rotations in degrees.
    static float Angle(Quaternion a, Quaternion b) {
        // The absolute value treats q and -q as one rotation; the cap keeps rounding from pushing
        // acos out of its domain.
        float d = Mathf::Min(std::fabs(Dot(a, b)), 1.0f);
        // Rotations closer than about 0.16 degrees count as equal.
        return d > 0.999999f ? 0.0f : std::acos(d) * 2.0f * Mathf::Rad2Deg;
    }

    static Quaternion Slerp(Quaternion a, Quaternion b, float t) {
        return SlerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t) {
        float d = Dot(a, b);
        if (d < 0.0f) {  // take the short way round
            b = {-b.x, -b.y, -b.z, -b.w};
            d = -d;
        }
        // sin(theta) nears zero here and would make the divisions below unstable.
        if (d > 0.9995f) return Lerp(a, b, t);
        float theta = std::acos(d);
        float s = std::sin(theta);
        float wa = std::sin((1.0f - t) * theta) / s;
        float wb = std::sin(t * theta) / s;
        return {a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
    }
    // Normalised linear blend; cheaper than Slerp for small steps.
    static Quaternion Lerp(Quaternion a, Quaternion b, float t) {
        t = Mathf::Clamp01(t);
        if (Dot(a, b) < 0.0f) b = {-b.x, -b.y, -b.z, -b.w};
        return Normalize({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                          a.w + (b.w - a.w) * t});
    }
    static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta) {
        float angle = Angle(from, to);
        // Avoids dividing by zero and closes the last small gap exactly.
        if (angle == 0.0f) return to;
        // With 90 degrees to go and a limit of 30, t is 1/3.
        return SlerpUnclamped(from, to, Mathf::Min(1.0f, maxDegreesDelta / angle));
    }
    // Rotation turning direction `from` onto direction `to`.
    static Quaternion FromToRotation(Vector3 from, Vector3 to) {
        Vector3 f = from.normalized();
        Vector3 t = to.normalized();
        float d = Vector3::Dot(f, t);
        if (d >= 1.0f - 1e-6f) return identity();
        if (d <= -1.0f + 1e-6f) {
            // Opposite directions leave the axis open, and any perpendicular to f works. If f lies
            // along right, this product is near zero and up is used instead.
            Vector3 axis = Vector3::Cross(Vector3::right(), f);
            if (axis.sqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::up(), f);
            return AngleAxis(180.0f, axis);
        }
        Vector3 c = Vector3::Cross(f, t);
        // The cross product has length sin and the last part is 1 + cos; their ratio is the
        // tangent of the half angle. For 90 degrees both are 1, normalised to 0.707.
        return Normalize({c.x, c.y, c.z, 1.0f + d});
    }

    friend Quaternion operator*(Quaternion l, Quaternion r) {
        return {l.w * r.x + l.x * r.w + l.y * r.z - l.z * r.y,
                l.w * r.y + l.y * r.w + l.z * r.x - l.x * r.z,
                l.w * r.z + l.z * r.w + l.x * r.y - l.y * r.x,
                l.w * r.w - l.x * r.x - l.y * r.y - l.z * r.z};
    }
    // Rotates the point.
    friend Vector3 operator*(Quaternion q, Vector3 v) {
        // v + 2w(u x v) + 2u x (u x v), with u the vector part.
        Vector3 u(q.x, q.y, q.z);
        // This shortened form holds only for a unit q.
        Vector3 t = Vector3::Cross(u, v) * 2.0f;
        return v + t * q.w + Vector3::Cross(u, t);
    }
    friend bool operator==(Quaternion a, Quaternion b) { return Dot(a, b) > 0.999999f; }
    friend bool operator!=(Quaternion a, Quaternion b) { return !(a == b); }
};

}  // namespace engine
