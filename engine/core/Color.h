/*
 * A plain value type of four floats, with named constants, component-wise arithmetic and
 * interpolation. Nothing is clamped on construction or in the operators, so results may leave
 * 0..1. Alpha takes part in all the arithmetic like any other channel, but not in grayscale or
 * maxColorComponent.
 */
#pragma once
// Linear float colour, components nominally 0..1. == is approximate.
#include "engine/core/Mathf.h"
#include "engine/core/Vector4.h"

namespace engine {

struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;

    constexpr Color() = default;
    // Alpha defaults to opaque here, while a default-constructed Color is fully transparent.
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

    static constexpr Color white() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color red() { return {1.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color green() { return {0.0f, 1.0f, 0.0f, 1.0f}; }
    static constexpr Color blue() { return {0.0f, 0.0f, 1.0f, 1.0f}; }
    // Not pure 1, 1, 0: code that compares with yellow must use this constant.
    static constexpr Color yellow() { return {1.0f, 0.92156863f, 0.015686275f, 1.0f}; }
    static constexpr Color cyan() { return {0.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color magenta() { return {1.0f, 0.0f, 1.0f, 1.0f}; }
    static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1.0f}; }
    static constexpr Color grey() { return gray(); }
    static constexpr Color clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }

    // Any index other than 0, 1 or 2 reaches alpha, so a bad index goes unnoticed.
    float& operator[](int i) { return i == 0 ? r : (i == 1 ? g : (i == 2 ? b : a)); }
    float operator[](int i) const { return i == 0 ? r : (i == 1 ? g : (i == 2 ? b : a)); }

    // The weights add up to 1, so a grey keeps its own value.
    float grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
    float maxColorComponent() const { return Mathf::Max(Mathf::Max(r, g), b); }
    explicit operator Vector4() const { return {r, g, b, a}; }

    friend constexpr Color operator+(Color x, Color y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
    friend constexpr Color operator-(Color x, Color y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
    friend constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
    // Scales alpha too: halving an opaque colour also makes it half transparent.
    friend constexpr Color operator*(Color x, float d) { return {x.r * d, x.g * d, x.b * d, x.a * d}; }
    friend constexpr Color operator*(float d, Color x) { return x * d; }
    friend constexpr Color operator/(Color x, float d) { return {x.r / d, x.g / d, x.b / d, x.a / d}; }
    // Goes through Vector4 so that both types share one tolerance; do not use it for hashing or
    // ordering.
    friend bool operator==(Color x, Color y) {
        return static_cast<Vector4>(x) == static_cast<Vector4>(y);
    }
    friend bool operator!=(Color x, Color y) { return !(x == y); }

    static Color Lerp(Color x, Color y, float t) { return LerpUnclamped(x, y, Mathf::Clamp01(t)); }
    // A t outside 0..1 extrapolates: t = 2 gives 2y - x, which may be negative or above 1.
    static Color LerpUnclamped(Color x, Color y, float t) { return x + (y - x) * t; }
};

}  // namespace engine
