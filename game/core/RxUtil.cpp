/*
 * Wraps engine streams so that callers pass a plain action and get back a handle that cancels it.
 * Each scheduling method picks a stream, subscribes the action through Run and passes the
 * subscription to Bind, which may tie it to the scene. The shorter overloads fill in
 * FramePhase::Update and forward to the fuller ones.
 */
#include "game/core/RxUtil.h"

#include <cstdint>
#include <utility>

#include "engine/async/Observable.h"
#include "engine/async/Unit.h"
#include "game/core/ObservableEventTrigger.h"

namespace LocalApplication {

namespace {

// Adapts an action without parameters to a stream that emits T, discarding the value. T must suit
// the stream: std::int64_t for timers and frames, Unit for destruction. An empty action is not
// caught here and throws std::bad_function_call when it comes due.
template <typename T>
auto Run(RxUtil::Action action) {
    return [action = std::move(action)](const T&) { action(); };
}

}  // namespace

engine::Disposable RxUtil::Bind(engine::Disposable subscription, bool addToMain) {
    // The scene controller is looked up now, not when the action is due.
    if (addToMain) subscription.AddTo(engine::GameObject::FindWithTag("Main"));
    return subscription;
}

engine::Disposable RxUtil::DoAfter(float seconds, Action action, bool addToMain) {
    return Bind(engine::Observable::Timer(seconds).Subscribe(Run<std::int64_t>(std::move(action))), addToMain);
}

engine::Disposable RxUtil::DoAfter(engine::TimeSpan time, Action action, bool addToMain) {
    return Bind(engine::Observable::Timer(time.TotalSeconds()).Subscribe(Run<std::int64_t>(std::move(action))),
                addToMain);
}

engine::Disposable RxUtil::DoNextFrame(Action action, bool addToMain) {
    return DoNextFrame(engine::FramePhase::Update, std::move(action), addToMain);
}

engine::Disposable RxUtil::DoNextFrame(engine::FramePhase phase, Action action, bool addToMain) {
    return Bind(engine::Observable::NextFrame(phase).Subscribe(Run<std::int64_t>(std::move(action))), addToMain);
}

engine::Disposable RxUtil::DoNextFrame(int frame, Action action, bool addToMain) {
    return DoNextFrame(frame, engine::FramePhase::Update, std::move(action), addToMain);
}

engine::Disposable RxUtil::DoNextFrame(int frame, engine::FramePhase phase, Action action, bool addToMain) {
    return Bind(engine::Observable::TimerFrame(frame, phase).Subscribe(Run<std::int64_t>(std::move(action))),
                addToMain);
}

// With addToMain, the action is also lost if the "Main" object goes before the target does; pass
// false when it must outlive the scene.
engine::Disposable RxUtil::DoOnDestroy(engine::GameObject* target, Action action, bool addToMain) {
    return Bind(engine::Observable::OnDestroyAsObservable(target).Subscribe(Run<engine::Unit>(std::move(action))),
                addToMain);
}

ObservableEventTrigger* RxUtil::GetRxEventTrigger(engine::GameObject* gameObject) {
    if (gameObject == nullptr) return nullptr;
    // Reusing the component means repeated calls give the same trigger, so subscribers share its
    // streams.
    if (auto* trigger = gameObject->GetComponent<ObservableEventTrigger>()) return trigger;
    return gameObject->AddComponent<ObservableEventTrigger>();
}

}  // namespace LocalApplication
