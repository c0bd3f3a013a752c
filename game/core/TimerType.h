#pragma once
#include <cstdint>

namespace LocalApplication {

// What one Timer::Update subtracts from the remaining time.
enum class TimerType : std::int32_t {
    RealTime = 0,          // the frame's scaled seconds
    CountDown = 1,         // 1 per call
    UnscaledRealTime = 2,  // the frame's unscaled seconds
    SystemRealTime = 3,    // game clock seconds since the last call, when under half a second
};

}  // namespace LocalApplication
