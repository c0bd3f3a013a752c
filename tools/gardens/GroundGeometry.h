#pragma once
// Plane geometry of the walkable polygons, in the ground plane (x, z).
#include <vector>

#include "engine/core/Vector3.h"

namespace LocalApplication::GroundGeometry {

// Corners in order, turning one way only, no three in a line.
bool IsConvex(const std::vector<engine::Vector3>& polygon);
// Inside or on the border of a convex polygon, within a small tolerance.
bool Contains(const std::vector<engine::Vector3>& polygon, engine::Vector3 point);
// The two polygons share at least a point (a corner, an edge or an area).
bool Touch(const std::vector<engine::Vector3>& a, const std::vector<engine::Vector3>& b);

}  // namespace LocalApplication::GroundGeometry
