#pragma once
// The advert channels a show can go to.
#include <cstdint>

namespace LocalApplication {

enum class AdType : std::uint8_t {
    admob = 0,    // the advertising service
    vkGame = 1,   // a house advert for one of the maker's games
    vkGoods = 2,  // a house advert for the maker's goods
};

}  // namespace LocalApplication
