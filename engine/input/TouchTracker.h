#pragma once
// Turns the platform's pointer events into touches with one phase per frame.
// A finger that goes down and up within one frame still shows Began in that
// frame and Ended in the next: each frame takes a finger's events up to and
// including its next press or release, and keeps the rest for the next
// frame. A held finger that the platform no longer reports, without a
// release, ends as Canceled.
#include <deque>
#include <map>
#include <vector>

#include "engine/input/Touch.h"
#include "engine/platform/RawInput.h"

namespace engine {

class TouchTracker {
public:
    // One frame: the platform's input of that frame and its unscaled step.
    void Advance(const RawInput::Frame& frame, float deltaTime);
    // The touches of the frame, by finger number.
    const std::vector<Touch>& touches() const { return touches_; }
    void Clear();

private:
    struct Finger {
        bool down = false;
        Vector2 position;
        Vector2 downPosition;
        std::deque<RawInput::PointerEvent> pending;
    };

    // Consumes the finger's events for this frame; false when it shows no
    // touch.
    static bool Step(Finger& finger, bool reported, Touch& touch);

    std::map<int, Finger> fingers_;
    std::vector<Touch> touches_;
};

}  // namespace engine
