/*
 * Pixels convert implicitly both ways: Color to bytes through ToByte, and bytes to Color by
 * dividing by 255. Equality here is exact, unlike Color's, and Lerp works on the bytes without
 * going through Color.
 */
#pragma once
// 8-bit RGBA colour (pixels). Converting from Color clamps and rounds.
#include <cstdint>

#include "engine/core/Color.h"
#include "engine/core/Mathf.h"

namespace engine {

struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    constexpr Color32() = default;
    constexpr Color32(std::uint8_t r_, std::uint8_t g_, std::uint8_t b_, std::uint8_t a_)
        : r(r_), g(g_), b(b_), a(a_) {}
    Color32(Color c)  // NOLINT: implicit by design
        : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}
    operator Color() const {  // NOLINT: implicit by design
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }

    friend constexpr bool operator==(Color32 x, Color32 y) {
        return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a;
    }
    friend constexpr bool operator!=(Color32 x, Color32 y) { return !(x == y); }

    static Color32 Lerp(Color32 x, Color32 y, float t) {
        t = Mathf::Clamp01(t);
        auto mix = [t](std::uint8_t p, std::uint8_t q) {
            // The bytes are promoted to int, so q - p may be negative. The cast truncates rather
            // than rounds: 0 to 255 at t = 0.5 gives 127.
            return static_cast<std::uint8_t>(p + (q - p) * t);
        };
        return {mix(x.r, y.r), mix(x.g, y.g), mix(x.b, y.b), mix(x.a, y.a)};
    }

    // NaN reads as 0.
    static std::uint8_t ToByte(float v) {
        // A NaN fails the comparison and takes the 0 branch. Clamping first keeps the product
        // within 0..255: 0.2 becomes 51, 3.0 becomes 255.
        float c = v > 0.0f ? Mathf::Min(v, 1.0f) : 0.0f;
        return static_cast<std::uint8_t>(Mathf::RoundToInt(c * 255.0f));
    }
};

}  // namespace engine
