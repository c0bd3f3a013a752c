#pragma once
#include <cstdint>

namespace engine {

// Where content sits inside a box: rows top, middle, lower; columns left,
// centre, right. The numeric values are stored by templates and builders.
enum class TextAnchor : std::uint8_t {
    UpperLeft = 0,
    UpperCenter = 1,
    UpperRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    LowerLeft = 6,
    LowerCenter = 7,
    LowerRight = 8,
};

// Horizontal fraction of an anchor: 0 left, 0.5 centre, 1 right.
inline float TextAnchorX(TextAnchor a) { return static_cast<int>(a) % 3 * 0.5f; }
// Vertical fraction measured from the top: 0 upper, 0.5 middle, 1 lower.
inline float TextAnchorYFromTop(TextAnchor a) { return static_cast<int>(a) / 3 * 0.5f; }

}  // namespace engine
