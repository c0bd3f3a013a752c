#pragma once
// The tints of a selectable's target graphic in each of its states.
#include "engine/core/Color.h"

namespace engine {

struct ColorBlock {
    Color normalColor = Color::white();
    Color highlightedColor{0.9607843f, 0.9607843f, 0.9607843f, 1.0f};
    Color pressedColor{0.7843137f, 0.7843137f, 0.7843137f, 1.0f};
    Color selectedColor{0.9607843f, 0.9607843f, 0.9607843f, 1.0f};
    Color disabledColor{0.7843137f, 0.7843137f, 0.7843137f, 0.5019608f};
    // Multiplies every tint (1 to 5).
    float colorMultiplier = 1.0f;
    // Seconds of the cross-fade between tints.
    float fadeDuration = 0.1f;

    static ColorBlock defaultColorBlock() { return ColorBlock{}; }
};

}  // namespace engine
