#pragma once
// An animation name for one kind of goods place.
#include <string>

#include "game/data/master/PlaceType.h"

namespace LocalApplication {

struct GoodsPlaceAnime {
    PlaceType placeType;
    std::string anime;
};

}  // namespace LocalApplication
