#include "game/creatures/walk/JumpArc.h"

#include <algorithm>
#include <cmath>

namespace LocalApplication::JumpArc {

engine::Vector3 ControlPoint(engine::Vector3 start, engine::Vector3 target) {
    return {start.x * 0.7f + target.x * 0.3f, (start.y - target.y) * 1.5f, start.z * 0.7f + target.z * 0.3f};
}

BezierCurve Curve(engine::Vector3 start, engine::Vector3 target) {
    const engine::Vector3 points[] = {start, ControlPoint(start, target), target};
    return BezierCurve(std::span<const engine::Vector3>(points));
}

float Duration(float controlHeight) {
    // pow of a negative base is NaN; NaN heights land at once as well.
    if (!(controlHeight >= 0.0f)) return 0.0f;
    return std::clamp(std::pow(controlHeight, 0.3f) - 1.2f, kMinDuration, kMaxDuration);
}

}  // namespace LocalApplication::JumpArc
