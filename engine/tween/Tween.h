#pragma once
// A running tween: it moves something from a start to an end value over a
// duration, in game time (scaled) or real time (unscaled), eased by a
// Penner ease or a key-framed curve, once or in loops (-1: forever), and
// calls its completion when it ends. Bound to a target object it dies
// with it, silently. Settings chain:
//   Tweens::LocalMoveY(t, 25, 2)->SetEase(curve)->SetLoops(-1);
// Tweens run each frame after the behaviours' Update.
#include <functional>
#include <memory>
#include <optional>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"

namespace engine {

class Tween : public std::enable_shared_from_this<Tween> {
public:
    using Ptr = std::shared_ptr<Tween>;

    virtual ~Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    Ptr SetEase(Ease ease);
    // The curve maps the progress 0..1 to the eased progress.
    Ptr SetEase(AnimationCurve curve);
    // loops 0 or 1: once; -1: forever.
    Ptr SetLoops(int loops, LoopType type = LoopType::Restart);
    // True: real (unscaled) time.
    Ptr SetUpdate(bool ignoreTimeScale);
    Ptr OnComplete(std::function<void()> action);
    // Kill and IsTweening by target find it; it dies with the target.
    Ptr SetTarget(Object* target);

    // Stops it; with complete it first jumps to its end and completes.
    void Kill(bool complete = false);
    void Complete() { Kill(true); }
    // Neither killed nor completed, and its target (if any) alive.
    bool IsActive() const;
    bool IsComplete() const { return completed_; }

    float duration() const { return duration_; }
    float elapsed() const { return elapsed_; }
    Object* target() const { return target_.get(); }
    // Whether it was bound to obj (destroyed or not).
    bool HasTarget(const Object* obj) const;

    // One frame; true once it is over. The frame loop calls it.
    bool Step(float deltaTime, float unscaledDeltaTime);

protected:
    explicit Tween(float duration) : duration_(duration) {}

    // Sets the tweened value at an eased progress (0 start, 1 end; eases
    // that overshoot go beyond).
    virtual void Apply(float progress) = 0;

private:
    float Eased(float t) const;
    void Finish();

    float duration_;
    float elapsed_ = 0.0f;
    Ease ease_ = Ease::OutQuad;
    std::optional<AnimationCurve> curve_;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    bool ignoreTimeScale_ = false;
    std::function<void()> onComplete_;
    Ref<Object> target_;
    bool hasTarget_ = false;
    bool killed_ = false;
    bool completed_ = false;
};

}  // namespace engine
