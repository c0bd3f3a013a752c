#pragma once
// A kind of goods place.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "game/data/master/GoodsLocation.h"

namespace LocalApplication {

struct PlaceType {
    static constexpr std::uint8_t Wall = 0, Floor = 1, Table = 2;

    std::uint8_t value = Wall;

    constexpr PlaceType() = default;
    constexpr explicit PlaceType(std::uint8_t value) : value(value) {}
    friend constexpr bool operator==(PlaceType a, PlaceType b) { return a.value == b.value; }

    // The place's name, "壁", "床" or "棚"; empty for a kind the game lacks.
    std::string ToString() const;
    // Only floor goods stand on the ground (the creatures walk around them).
    constexpr bool IsGround() const { return value == Floor; }
    // Whether goods of this location may stand on this kind of place: the
    // kind's own location bit is set.
    constexpr bool CanLocation(GoodsLocation location) const {
        if (value > Table) return false;
        return ((static_cast<int>(location) >> value) & 1) != 0;
    }
};

}  // namespace LocalApplication

template <>
struct std::hash<LocalApplication::PlaceType> {
    std::size_t operator()(LocalApplication::PlaceType p) const noexcept { return std::hash<int>()(p.value); }
};
