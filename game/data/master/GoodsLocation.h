#pragma once
// Where goods may stand, as bits that a goods row may combine: a goods for
// the floor or a table has both bits. Stored in the tables as its number.
namespace LocalApplication {

enum class GoodsLocation : int { GardenWall = 1, GardenFloor = 2, GardenTable = 4, Floor = GardenFloor };

constexpr GoodsLocation operator|(GoodsLocation a, GoodsLocation b) {
    return static_cast<GoodsLocation>(static_cast<int>(a) | static_cast<int>(b));
}
// Whether every bit of part is in location.
constexpr bool HasLocation(GoodsLocation location, GoodsLocation part) {
    return (static_cast<int>(location) & static_cast<int>(part)) == static_cast<int>(part);
}

}  // namespace LocalApplication
