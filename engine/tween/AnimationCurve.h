#pragma once
// A curve through keys: between two keys a cubic Hermite segment shaped by
// the keys' tangents; before the first key and after the last the curve
// holds their values. Used as a tween's ease, evaluated on 0..1.
#include <initializer_list>
#include <vector>

#include "engine/tween/Keyframe.h"

namespace engine {

class AnimationCurve {
public:
    AnimationCurve() = default;
    AnimationCurve(std::initializer_list<Keyframe> keys);
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // 0 without keys.
    float Evaluate(float time) const;
    // Keeps the keys ordered by time; returns the key's index.
    int AddKey(Keyframe key);
    const std::vector<Keyframe>& keys() const { return keys_; }
    int length() const { return static_cast<int>(keys_.size()); }

    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);

private:
    void Sort();

    std::vector<Keyframe> keys_;
};

}  // namespace engine
