#pragma once
// The season value type comes from the core; until it is there the tables
// carry a stand-in with the same byte and equality.
#if __has_include("game/core/Season.h")
#include "game/core/Season.h"
#else
#include <cstdint>

namespace LocalApplication {

struct Season {
    std::uint8_t data = 0;
    constexpr Season() = default;
    constexpr explicit Season(std::uint8_t season) : data(season) {}
    friend constexpr bool operator==(Season a, Season b) { return a.data == b.data; }
};

}  // namespace LocalApplication
#endif
