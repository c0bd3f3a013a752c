#pragma once
// The drawing order of what stands on the stage's ground: nearer the camera
// (lower z) draws later. Plots, garden parts and walking creatures share it.
#include <cmath>

namespace LocalApplication::StageSorting {

inline int OrderAt(float z) { return static_cast<int>(std::lround(100.0f - 10.0f * z)); }

}  // namespace LocalApplication::StageSorting
