#pragma once
// A walk over the navigation mesh as the straight segments between corners;
// the first corner is the start. Fewer than two corners means no path.
#include <vector>

#include "engine/core/Vector3.h"

namespace engine {

struct NavPath {
    std::vector<Vector3> corners;
    // The target was out of reach: the corners end at the nearest point the
    // walk can get to.
    bool partial = false;

    bool found() const { return corners.size() >= 2; }
};

}  // namespace engine
