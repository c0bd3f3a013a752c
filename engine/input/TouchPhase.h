#pragma once
#include <cstdint>

namespace engine {

// What a finger did in the current frame.
enum class TouchPhase : std::uint8_t {
    Began = 0,       // it went down
    Moved = 1,       // it is held and moved
    Stationary = 2,  // it is held and did not move
    Ended = 3,       // it was lifted
    Canceled = 4,    // the platform lost it without a release
};

}  // namespace engine
