#pragma once
// An axis-aligned box in world space, as obstacles carve the floor.
#include "engine/core/Vector3.h"

namespace engine {

struct NavBox {
    Vector3 center;
    Vector3 halfExtents;

    Vector3 min() const { return center - halfExtents; }
    Vector3 max() const { return center + halfExtents; }
};

}  // namespace engine
