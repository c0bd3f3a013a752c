#pragma once
#include <cstdint>

namespace engine {

// How a looping tween starts its next cycle: from the start again, or
// running back to it.
enum class LoopType : std::uint8_t { Restart = 0, Yoyo = 1 };

}  // namespace engine
