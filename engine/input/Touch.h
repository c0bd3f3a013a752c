#pragma once
// One finger in the current frame. Positions are screen pixels with the
// origin at the lower-left corner.
#include "engine/core/Vector2.h"
#include "engine/input/TouchPhase.h"

namespace engine {

struct Touch {
    // The platform's finger number: 0 is the mouse (or the first finger),
    // further fingers take the lowest free number.
    int fingerId = 0;
    Vector2 position;
    // Where the finger went down.
    Vector2 rawPosition;
    // Movement since the previous frame; zero in the frame it went down.
    Vector2 deltaPosition;
    // Unscaled seconds since the previous frame.
    float deltaTime = 0.0f;
    int tapCount = 1;
    TouchPhase phase = TouchPhase::Began;
};

}  // namespace engine
