#pragma once
// Which goods sizes an event creature group may visit: bit 0 ordinary goods,
// bit 1 wide, bit 2 tall.
#include <cstdint>

#include "game/data/master/GoodsSize.h"

namespace LocalApplication {

struct AppearSize {
    std::uint8_t flags = 0;

    // Goods both wide and tall count as wide.
    bool CanAppear(GoodsSize size) const {
        const int bit = size.IsWide() ? 1 : (size.IsTall() ? 2 : 0);
        return (flags >> bit & 1) != 0;
    }
};

}  // namespace LocalApplication
