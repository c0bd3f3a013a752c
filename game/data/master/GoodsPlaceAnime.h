#pragma once
// An animation name for one kind of goods place.
#include <string>

#include "game/data/master/PlaceType.h"

namespace LocalApplication {

struct GoodsPlaceAnime {
    PlaceType placeType;
    std::string anime;

    template <class Self, class V>
    static void VisitColumns(Self& self, V& v) {
        v("placeType", self.placeType);
        v("anime", self.anime);
    }
};

}  // namespace LocalApplication
