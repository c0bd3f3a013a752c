#pragma once
// A kind of goods place.
#include <cstdint>

namespace LocalApplication {

struct PlaceType {
    static constexpr std::uint8_t Wall = 0, Floor = 1, Table = 2;

    std::uint8_t value = Wall;

    constexpr PlaceType() = default;
    constexpr explicit PlaceType(std::uint8_t value) : value(value) {}
    friend constexpr bool operator==(PlaceType a, PlaceType b) { return a.value == b.value; }
};

}  // namespace LocalApplication
