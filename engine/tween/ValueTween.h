#pragma once
// A tween of a value of type T (float, Vector2, Vector3, Color) handed to a
// setter; progress beyond 0..1 extrapolates.
#include <functional>
#include <utility>

#include "engine/tween/Tween.h"

namespace engine {

template <typename T>
class ValueTween final : public Tween {
public:
    ValueTween(std::function<void(T)> setter, T from, T to, float duration)
        : Tween(duration), setter_(std::move(setter)), from_(from), to_(to) {}

protected:
    void Apply(float progress) override { setter_(from_ + (to_ - from_) * progress); }

private:
    std::function<void(T)> setter_;
    T from_;
    T to_;
};

}  // namespace engine
