#pragma once
// The arc a creature jumps along to get back onto the walkable floor: a
// quadratic curve through the start, a control point above the line between
// them and the target. The higher it starts, the longer it falls.
#include "engine/core/Vector3.h"
#include "game/creatures/walk/BezierCurve.h"

namespace LocalApplication::JumpArc {

inline constexpr float kMinDuration = 0.2f;
inline constexpr float kMaxDuration = 5.0f;

// x and z three tenths of the way to the target, height 1.5 times the drop.
engine::Vector3 ControlPoint(engine::Vector3 start, engine::Vector3 target);
// The curve start → control point → target.
BezierCurve Curve(engine::Vector3 start, engine::Vector3 target);
// Seconds of game time for a control height: between 0.2 and 5 s. A jump
// upwards (negative height) has no arc to fly and lands at once (0).
float Duration(float controlHeight);

}  // namespace LocalApplication::JumpArc
