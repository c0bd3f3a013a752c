#pragma once
namespace LocalApplication {

// Where goods stand; the garden's goods rows add the other locations.
enum class GoodsLocation : int { Floor = 0 };

}  // namespace LocalApplication
