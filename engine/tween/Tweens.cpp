/*
 * Makes tweens for transforms, rectangles and alphas, and finds them again by target. Each factory
 * reads the present value as the start when it is called, not at the first step, and passes a
 * setter through Bound. Start hands the tween to the FrameScheduler and notes it in the Running
 * list; queries and kills work on Live, a snapshot of that list.
 */
#include "engine/tween/Tweens.h"

#include <vector>

#include "engine/async/FrameScheduler.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// Weak, so the list keeps no tween alive; the scheduler's lambdas in Start hold the shared
// pointers.
std::vector<std::weak_ptr<Tween>>& Running() {
    static std::vector<std::weak_ptr<Tween>> running;
    return running;
}

// The live tweens; drops the finished ones from the list.
std::vector<Tween::Ptr> Live() {
    // The shared pointers keep the tweens alive while a caller walks them, and a completion action
    // that starts a tween changes Running but not this copy.
    std::vector<Tween::Ptr> live;
    auto& running = Running();
    std::erase_if(running, [&live](const std::weak_ptr<Tween>& w) {
        Tween::Ptr t = w.lock();
        if (!t || !t->IsActive()) return true;
        live.push_back(std::move(t));
        return false;
    });
    return live;
}

template <typename T>
Tween::Ptr Bound(Object* target, std::function<void(T)> setter, T from, T to, float duration) {
    // The setters hold raw pointers and rely on this binding: once the target is gone the tween is
    // inactive, and Step returns before it would call Apply.
    return Tweens::To<T>(std::move(setter), from, to, duration)->SetTarget(target);
}

// One coordinate of the local position (0 x, 1 y, 2 z).
Tween::Ptr LocalMoveAxis(Transform* t, int axis, float to, float duration) {
    // Returns a reference into p, so one lambda both reads the start and writes the new value.
    const auto at = [axis](Vector3& p) -> float& { return axis == 0 ? p.x : axis == 1 ? p.y : p.z; };
    Vector3 start = t->localPosition();
    // Reads the position afresh at each step and changes one coordinate, so an x and a y tween can
    // run on the same transform together.
    return Bound<float>(t, [t, at](float v) {
        Vector3 p = t->localPosition();
        at(p) = v;
        t->SetLocalPosition(p);
    }, at(start), to, duration);
}

// The alpha of anything with a colour.
template <typename T>
Tween::Ptr FadeColor(T* target, float to, float duration) {
    // Only the alpha is replaced, so a change of red, green or blue made meanwhile survives.
    return Bound<float>(target, [target](float a) {
        Color c = target->color();
        c.a = a;
        target->SetColor(c);
    }, target->color().a, to, duration);
}

}  // namespace

Tween::Ptr Tweens::Start(Tween::Ptr tween) {
    Running().push_back(tween);
    // The second lambda ends the tween where it stands, without the end value or the completion
    // action.
    FrameScheduler::Add(
        FramePhase::Update, [tween] { return tween->Step(Time::deltaTime(), Time::unscaledDeltaTime()); },
        [tween] { tween->Kill(false); });
    return tween;
}

Tween::Ptr Tweens::LocalMove(Transform* t, Vector3 to, float duration) {
    return Bound<Vector3>(t, [t](Vector3 v) { t->SetLocalPosition(v); }, t->localPosition(), to, duration);
}

Tween::Ptr Tweens::LocalMoveX(Transform* t, float to, float duration) { return LocalMoveAxis(t, 0, to, duration); }
Tween::Ptr Tweens::LocalMoveY(Transform* t, float to, float duration) { return LocalMoveAxis(t, 1, to, duration); }

Tween::Ptr Tweens::Scale(Transform* t, Vector3 to, float duration) {
    return Bound<Vector3>(t, [t](Vector3 s) { t->SetLocalScale(s); }, t->localScale(), to, duration);
}

Tween::Ptr Tweens::Scale(Transform* t, float to, float duration) { return Scale(t, Vector3(to, to, to), duration); }

Tween::Ptr Tweens::SizeDelta(RectTransform* r, Vector2 to, float duration) {
    return Bound<Vector2>(r, [r](Vector2 v) { r->SetSizeDelta(v); }, r->sizeDelta(), to, duration);
}

Tween::Ptr Tweens::AnchorPos(RectTransform* r, Vector2 to, float duration) {
    return Bound<Vector2>(r, [r](Vector2 v) { r->SetAnchoredPosition(v); }, r->anchoredPosition(), to, duration);
}

Tween::Ptr Tweens::Fade(SpriteRenderer* s, float to, float duration) { return FadeColor(s, to, duration); }
Tween::Ptr Tweens::Fade(Graphic* g, float to, float duration) { return FadeColor(g, to, duration); }

Tween::Ptr Tweens::Fade(CanvasGroup* group, float to, float duration) {
    return Bound<float>(group, [group](float a) { group->SetAlpha(a); }, group->alpha(), to, duration);
}

// Null matches nothing, not even tweens without a target.
bool Tweens::IsTweening(const Object* target) {
    for (const Tween::Ptr& t : Live()) {
        if (t->HasTarget(target)) return true;
    }
    return false;
}

int Tweens::Kill(const Object* target, bool complete) {
    int killed = 0;
    for (const Tween::Ptr& t : Live()) {
        // Asked again because the completion action of a tween killed earlier in this loop may
        // have ended this one, which then isn't counted.
        if (!t->HasTarget(target) || !t->IsActive()) continue;
        t->Kill(complete);
        ++killed;
    }
    return killed;
}

int Tweens::KillAll(bool complete) {
    int killed = 0;
    // Tweens started by completion actions during the loop are not in the snapshot and keep
    // running.
    for (const Tween::Ptr& t : Live()) {
        if (!t->IsActive()) continue;
        t->Kill(complete);
        ++killed;
    }
    return killed;
}

// Counts the active tweens, including those that have not yet made a step.
int Tweens::TotalPlayingTweens() { return static_cast<int>(Live().size()); }

}  // namespace engine
