#pragma once
// One walkable polygon of a garden: convex, its corners on the ground plane
// (y = 0) in order around it.
#include <vector>

#include "engine/core/Vector3.h"

namespace LocalApplication {

struct NavMeshPolygon {
    std::vector<engine::Vector3> vertices;

    template <class Self, class V>
    static void VisitColumns(Self& self, V& v) {
        v("vertices", self.vertices);
    }
};

}  // namespace LocalApplication
