#pragma once
#include <cstdint>

namespace engine {

// The frame a move or turn is expressed in.
enum class Space : std::uint8_t {
    World,
    Self,
};

}  // namespace engine
