#pragma once
// The layout screens the menu may ask the garden for.
#include <cstdint>

namespace LocalApplication {

enum class GardenLayoutMode : std::int32_t {
    None = 0,
    Goods = 1,
    Background = 2,
};

}  // namespace LocalApplication
