#pragma once
// The size flags of goods: bit 0 wide, bit 1 tall.
#include <cstdint>

namespace LocalApplication {

struct GoodsSize {
    std::uint8_t flags = 0;

    bool IsWide() const { return (flags & 1) != 0; }
    bool IsTall() const { return (flags & 2) != 0; }
};

}  // namespace LocalApplication
