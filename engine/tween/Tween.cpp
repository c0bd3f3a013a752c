/*
 * Carries one tween from its settings to its end. Step adds the frame's time and applies the eased
 * value; the last step and a completing Kill both go through Finish. Once killed or completed, a
 * tween stays inactive.
 */
#include "engine/tween/Tween.h"

#include <cmath>

#include "engine/tween/EaseFunctions.h"

namespace engine {

Tween::Ptr Tween::SetEase(Ease ease) {
    ease_ = ease;
    // Eased prefers a curve, so an old one must go for the ease to count.
    curve_.reset();
    return shared_from_this();
}

Tween::Ptr Tween::SetEase(AnimationCurve curve) {
    curve_ = std::move(curve);
    return shared_from_this();
}

Tween::Ptr Tween::SetLoops(int loops, LoopType type) {
    loops_ = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
    loopType_ = type;
    return shared_from_this();
}

Tween::Ptr Tween::SetUpdate(bool ignoreTimeScale) {
    ignoreTimeScale_ = ignoreTimeScale;
    return shared_from_this();
}

Tween::Ptr Tween::OnComplete(std::function<void()> action) {
    onComplete_ = std::move(action);
    return shared_from_this();
}

Tween::Ptr Tween::SetTarget(Object* target) {
    target_ = target;
    hasTarget_ = target != nullptr;
    return shared_from_this();
}

// hasTarget_ tells a tween that was never bound from one whose target is gone; target_ alone is
// empty in both cases.
bool Tween::IsActive() const { return !killed_ && !completed_ && (!hasTarget_ || target_); }

bool Tween::HasTarget(const Object* obj) const {
    return hasTarget_ && obj && target_.Identity() == obj->link().get();
}

float Tween::Eased(float t) const { return curve_ ? curve_->Evaluate(t) : EaseFunctions::Evaluate(ease_, t); }

void Tween::Kill(bool complete) {
    if (!IsActive()) return;
    if (complete) Finish();
    killed_ = true;
}

// The end of the last cycle: a yoyo with an even count ends at the start.
void Tween::Finish() {
    const bool backAtStart = loopType_ == LoopType::Yoyo && loops_ > 0 && loops_ % 2 == 0;
    Apply(Eased(backAtStart ? 0.0f : 1.0f));
    // Set before the action runs, so a Kill from inside it returns at once and can't finish the
    // tween twice.
    completed_ = true;
    if (onComplete_) {
        // The action may start or kill tweens, this one included.
        const std::function<void()> action = std::move(onComplete_);
        onComplete_ = nullptr;
        action();
    }
}

bool Tween::Step(float deltaTime, float unscaledDeltaTime) {
    if (!IsActive()) return true;
    elapsed_ += ignoreTimeScale_ ? unscaledDeltaTime : deltaTime;
    // A duration of 0 ends on the first step, even with endless loops, and never reaches the
    // division below.
    if (duration_ <= 0.0f || (loops_ > 0 && elapsed_ >= duration_ * static_cast<float>(loops_))) {
        Finish();
        return true;
    }
    const float cycle = std::floor(elapsed_ / duration_);
    // With duration 2 and elapsed 3.5 the cycle is 1 and t is 0.75, which a yoyo turns into 0.25.
    float t = (elapsed_ - cycle * duration_) / duration_;
    if (loopType_ == LoopType::Yoyo && static_cast<long long>(cycle) % 2 == 1) t = 1.0f - t;
    Apply(Eased(t));
    return false;
}

}  // namespace engine
