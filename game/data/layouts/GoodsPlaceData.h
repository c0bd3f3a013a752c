#pragma once
// One goods place of a garden layout; its index in the layout is its place
// id. The partners are the places to its right and under it (-1 for none),
// which wide and tall goods take as well.
#include "engine/core/Vector3.h"
#include "game/data/master/PlaceType.h"

namespace LocalApplication {

struct GoodsPlaceData {
    engine::Vector3 position;
    PlaceType placeType;
    int rightIndex = -1;
    int underIndex = -1;
    bool canPlacePlanter = false;
    int sortingOrder = 0;

    template <class Self, class V>
    static void VisitColumns(Self& self, V& v) {
        v("position", self.position);
        v("placeType", self.placeType);
        v("rightIndex", self.rightIndex);
        v("underIndex", self.underIndex);
        v("canPlacePlanter", self.canPlacePlanter);
        v("sortingOrder", self.sortingOrder);
    }
};

}  // namespace LocalApplication
