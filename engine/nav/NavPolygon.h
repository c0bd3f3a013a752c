#pragma once
// One authored walkable polygon: convex, corners in order around it, and the
// navigation area it belongs to.
#include <vector>

#include "engine/core/Vector3.h"

namespace engine {

struct NavPolygon {
    std::vector<Vector3> vertices;
    int area = 0;
};

}  // namespace engine
