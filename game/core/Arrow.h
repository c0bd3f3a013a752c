#pragma once
#include <cstdint>

namespace LocalApplication {

// Flick directions. Empty is the touch input's value for a flick not yet made.
enum class Arrow : std::int32_t {
    Up = 1,
    Down = 2,
    Left = 3,
    Right = 4,
    Unknown = 5,
    Empty = 6,
};

}  // namespace LocalApplication
