#pragma once
// The one "same place" test of the creatures and the walker: positions and
// sampled navigation points count as equal when they lie closer than 1e-5
// (squared distance below 1e-10), so float noise never tells them apart.
#include "engine/core/Vector3.h"

namespace LocalApplication::VectorEquality {

inline constexpr float kSquaredTolerance = 1e-10f;

inline bool Approximately(engine::Vector3 a, engine::Vector3 b) {
    return (a - b).sqrMagnitude() < kSquaredTolerance;
}

}  // namespace LocalApplication::VectorEquality
