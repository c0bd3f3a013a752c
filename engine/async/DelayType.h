#pragma once
#include <cstdint>

namespace engine {

// Which clock a delay or timer counts on.
enum class DelayType : std::uint8_t {
    Scaled,    // Time::time: stops while timeScale is 0
    Unscaled,  // Time::unscaledTime: frame time, ignores timeScale
    Realtime,  // Time::realtimeSinceStartup
};

}  // namespace engine
