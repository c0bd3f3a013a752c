#pragma once
// The clocks that delays and timers read, and the deadline test they share.
#include "engine/async/DelayType.h"

namespace engine {

class DelayClock {
public:
    static double Now(DelayType type);
    // The engine's clocks are floats summed frame by frame (30 steps of
    // 1/30 s need not add up to exactly 1 s); a deadline counts as reached
    // within this margin, far below a frame.
    static constexpr double kTolerance = 1e-4;
    static bool Reached(DelayType type, double deadline) { return Now(type) + kTolerance >= deadline; }
};

}  // namespace engine
