#pragma once
// A spot where a collaboration guest may stand, with the animation it plays
// there and its sorting order.
#include "engine/core/Vector3.h"

namespace LocalApplication {

struct GuestPosition {
    engine::Vector3 position;
    int animeId = 0;
    int sortingOrder = 0;

    template <class Self, class V>
    static void VisitColumns(Self& self, V& v) {
        v("position", self.position);
        v("animeId", self.animeId);
        v("sortingOrder", self.sortingOrder);
    }
};

}  // namespace LocalApplication
