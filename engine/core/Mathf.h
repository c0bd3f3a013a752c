/*
 * Scalar maths without stored state: wrappers over <cmath> plus interpolation, angle, smoothing
 * and power-of-two helpers built on a few shared primitives. Clamp01 bounds the factor of the
 * clamped interpolations, and Repeat feeds DeltaAngle, which the angle versions of MoveTowards and
 * Lerp use to take the short way round. The functions ending in ToInt widen to double, round, then
 * pass through ToInt for the range check. SmoothDamp remembers nothing itself: the caller keeps
 * one currentVelocity per smoothed value and passes it back on each call.
 */
#pragma once
// Float helpers with the semantics game code was written against: rounding
// is to the nearest even integer, Sign(0) is 1, and float-to-int conversions
// never invoke undefined behaviour (NaN and out-of-range values give INT_MIN,
// as the original runtime does on x86).
#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

class Mathf {
public:
    static constexpr float PI = 3.14159265358979323846f;
    static constexpr float Deg2Rad = PI / 180.0f;
    static constexpr float Rad2Deg = 180.0f / PI;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();
    static constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();
    // Smallest positive float, as the original runtime defines it.
    static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();

    static float Abs(float v) { return std::fabs(v); }
    static int Abs(int v) { return v < 0 ? -v : v; }
    // The comparison is false when either argument is NaN, so b is returned; Max does the same.
    static float Min(float a, float b) { return a < b ? a : b; }
    static float Max(float a, float b) { return a > b ? a : b; }
    static int Min(int a, int b) { return a < b ? a : b; }
    static int Max(int a, int b) { return a > b ? a : b; }
    static float Sign(float v) { return v >= 0.0f ? 1.0f : -1.0f; }
    static float Sqrt(float v) { return std::sqrt(v); }
    static float Pow(float v, float p) { return std::pow(v, p); }
    static float Exp(float v) { return std::exp(v); }
    static float Log(float v) { return std::log(v); }
    static float Log10(float v) { return std::log10(v); }
    static float Sin(float v) { return std::sin(v); }
    static float Cos(float v) { return std::cos(v); }
    static float Tan(float v) { return std::tan(v); }
    static float Asin(float v) { return std::asin(v); }
    static float Acos(float v) { return std::acos(v); }
    static float Atan(float v) { return std::atan(v); }
    static float Atan2(float y, float x) { return std::atan2(y, x); }

    // Expects lo <= hi. A NaN v fails both comparisons and comes back as NaN.
    static float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
    static int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
    static float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }

    static float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    static float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    // 0 when a == b (no division by zero).
    static float InverseLerp(float a, float b, float v) {
        // Also works for a descending range: (20, 10, 15) gives -5 / -10 = 0.5.
        return a != b ? Clamp01((v - a) / (b - a)) : 0.0f;
    }
    static float SmoothStep(float from, float to, float t) {
        t = Clamp01(t);
        // The cubic 3t^2 - 2t^3 has zero slope at both ends; t = 0.25 becomes 0.15625.
        t = -2.0f * t * t * t + 3.0f * t * t;
        return to * t + from * (1.0f - t);
    }

    static bool Approximately(float a, float b) {
        // The tolerance grows with the larger magnitude. The Epsilon floor keeps 0 equal to 0,
        // since the strict < would fail against a zero tolerance.
        return std::fabs(b - a) < Max(1e-6f * Max(std::fabs(a), std::fabs(b)), Epsilon * 8.0f);
    }

    // Returning target itself once within reach prevents overshoot: from 9 towards 10 by 3 gives
    // 10, from 0 gives 3. A negative maxDelta moves away from target.
    static float MoveTowards(float current, float target, float maxDelta) {
        if (std::fabs(target - current) <= maxDelta) return target;
        return current + Sign(target - current) * maxDelta;
    }
    // Signed shortest difference between two angles in degrees, in [-180, 180].
    static float DeltaAngle(float current, float target) {
        // Repeat gives the forward turn, and more than half a circle becomes a backward one: 350
        // to 10 gives 20, while 10 to 350 gives 340, then -20.
        float d = Repeat(target - current, 360.0f);
        if (d > 180.0f) d -= 360.0f;
        return d;
    }
    static float MoveTowardsAngle(float current, float target, float maxDelta) {
        float d = DeltaAngle(current, target);
        if (-maxDelta < d && d < maxDelta) return target;
        // Aims at current + d, not target, so the step crosses the 0/360 seam the short way: 350
        // towards 10 by 5 gives 355. The result is not wrapped.
        return MoveTowards(current, current + d, maxDelta);
    }
    static float LerpAngle(float a, float b, float t) {
        // Not wrapped either: halfway from 350 to 10 is 360.
        return a + DeltaAngle(a, b) * Clamp01(t);
    }

    // Critically damped spring towards target; currentVelocity carries state
    // between calls. deltaTime is the step of this call (e.g. Time::deltaTime()).
    static float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                            float maxSpeed, float deltaTime) {
        // Keeps the division below finite when smoothTime is zero or negative.
        smoothTime = Max(0.0001f, smoothTime);
        float omega = 2.0f / smoothTime;
        float x = omega * deltaTime;
        // Approximates exp(-x) without calling exp. It is exactly 1 for a zero step, which then
        // leaves the value in place.
        float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
        float change = current - target;
        float originalTo = target;
        float maxChange = maxSpeed * smoothTime;
        change = Clamp(change, -maxChange, maxChange);
        target = current - change;
        float temp = (currentVelocity + omega * change) * deltaTime;
        currentVelocity = (currentVelocity - omega * temp) * e;
        float output = target + (change + temp) * e;
        // True when output has reached or passed the real target from the side current started on:
        // 0 towards 10 with output 10.2 snaps to 10.
        if ((originalTo - current > 0.0f) == (output > originalTo)) {
            output = originalTo;
            // The velocity ends at 0 after a snap; the test avoids 0 / 0, which would store NaN
            // for later calls.
            currentVelocity = deltaTime > 0.0f ? (output - originalTo) / deltaTime : 0.0f;
        }
        return output;
    }
    // Uses Time::deltaTime() as the step.
    static float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                            float maxSpeed = Infinity);

    // t wrapped into [0, length).
    static float Repeat(float t, float length) {
        // floor, unlike truncation, wraps negatives upwards: -1 with length 3 gives -1 + 3 = 2.
        // Clamp absorbs rounding error at the ends.
        return Clamp(t - std::floor(t / length) * length, 0.0f, length);
    }
    // t bounced between 0 and length.
    static float PingPong(float t, float length) {
        // One period is there and back. With length 3, t = 4 gives 3 - |4 - 3| = 2.
        t = Repeat(t, length * 2.0f);
        return length - std::fabs(t - length);
    }

    // Half-way cases go to the even neighbour (2.5 -> 2, 3.5 -> 4).
    static float Round(float v) { return std::nearbyint(v); }
    static float Floor(float v) { return std::floor(v); }
    static float Ceil(float v) { return std::ceil(v); }
    // nearbyint follows the current floating-point rounding mode; ties go to even under the
    // default one.
    static int RoundToInt(float v) { return ToInt(std::nearbyint(static_cast<double>(v))); }
    static int FloorToInt(float v) { return ToInt(std::floor(static_cast<double>(v))); }
    static int CeilToInt(float v) { return ToInt(std::ceil(static_cast<double>(v))); }

    // Truncating conversion that is defined for every input.
    static int ToInt(double v) {
        // Written as a negated range test so that NaN, which fails every comparison, is rejected
        // too. The upper bound is 2^31, exact in double, so 2147483647.5 still truncates to
        // INT_MAX.
        if (!(v >= static_cast<double>(std::numeric_limits<int>::min()) &&
              v < static_cast<double>(std::numeric_limits<int>::max()) + 1.0)) {
            return std::numeric_limits<int>::min();
        }
        return static_cast<int>(v);
    }

    // v & (v - 1) clears the lowest set bit: 8 & 7 is 0, but 6 & 5 leaves 4. The v > 0 test comes
    // first, so v - 1 cannot overflow.
    static bool IsPowerOfTwo(int v) { return v > 0 && (v & (v - 1)) == 0; }
    static int NextPowerOfTwo(int v) {
        if (v <= 0) return 0;
        // Subtracting 1 first lets an exact power map to itself. The shifts then fill every bit
        // below the highest: 5 becomes 4, then 7, then 8.
        unsigned u = static_cast<unsigned>(v) - 1;
        u |= u >> 1; u |= u >> 2; u |= u >> 4; u |= u >> 8; u |= u >> 16;
        return static_cast<int>(u + 1);
    }
};

}  // namespace engine
