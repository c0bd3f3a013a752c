/*
 * Builds key-framed curves and evaluates them. The constructors sort the keys and AddKey inserts
 * in place, so Evaluate can find its segment by binary search.
 */
#include "engine/tween/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace engine {

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys) : keys_(keys) { Sort(); }
AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) { Sort(); }

void AnimationCurve::Sort() {
    std::stable_sort(keys_.begin(), keys_.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

int AnimationCurve::AddKey(Keyframe key) {
    // A key goes after those of equal time: adding time 1 to keys at 0, 1 and 2 returns index 2.
    const auto at = std::upper_bound(keys_.begin(), keys_.end(), key.time,
                                     [](float t, const Keyframe& k) { return t < k.time; });
    return static_cast<int>(keys_.insert(at, key) - keys_.begin());
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0.0f;
    if (std::isnan(time) || time <= keys_.front().time) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    // The returns above leave only times strictly between the first and last key, so next has a
    // key before it and is not the end.
    const auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                       [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& k1 = *next;
    const Keyframe& k0 = *(next - 1);
    const float dt = k1.time - k0.time;
    if (dt <= 0.0f) return k1.value;
    const float t = (time - k0.time) / dt;
    const float t2 = t * t;
    const float t3 = t2 * t;
    // Weights of the two values and two tangents. At t = 0.5 they are h00 = h01 = 0.5, h10 = 0.125
    // and h11 = -0.125.
    const float h00 = 2 * t3 - 3 * t2 + 1;
    const float h10 = t3 - 2 * t2 + t;
    const float h01 = -2 * t3 + 3 * t2;
    const float h11 = t3 - t2;
    // Tangents are slopes per unit of time; the segment is dt long.
    return h00 * k0.value + h10 * dt * k0.outTangent + h01 * k1.value + h11 * dt * k1.inTangent;
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    // Equal times would divide by zero, so they get a flat slope.
    const float slope = timeEnd != timeStart ? (valueEnd - valueStart) / (timeEnd - timeStart) : 0.0f;
    return AnimationCurve({Keyframe(timeStart, valueStart, 0.0f, slope), Keyframe(timeEnd, valueEnd, slope, 0.0f)});
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    // Keys made without tangents have slope 0, which flattens both ends.
    return AnimationCurve({Keyframe(timeStart, valueStart), Keyframe(timeEnd, valueEnd)});
}

}  // namespace engine
