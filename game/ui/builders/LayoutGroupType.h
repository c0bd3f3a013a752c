#pragma once
#include <cstdint>

namespace LocalApplication {

// How a layout group builder arranges its children.
enum class LayoutGroupType : std::uint8_t { Grid = 0, Vertical = 1, Horizontal = 2 };

}  // namespace LocalApplication
