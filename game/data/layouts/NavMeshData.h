#pragma once
// The walkable area of a garden as the navigation facility takes it in: its
// polygons and the area they are marked with.
#include <vector>

#include "game/data/layouts/NavMeshPolygon.h"

namespace LocalApplication {

struct NavMeshData {
    // Wandering creatures walk on area bit 3.
    static constexpr int WanderingAreaMask = 8;

    int areaMask = WanderingAreaMask;
    std::vector<NavMeshPolygon> polygons;

    template <class Self, class V>
    static void VisitColumns(Self& self, V& v) {
        v("areaMask", self.areaMask);
        v("polygons", self.polygons);
    }
};

}  // namespace LocalApplication
