#pragma once
// Runs an action later: after a delay, on a coming frame, or when an object
// is destroyed. With addToMain (the default) the pending action is bound to
// the current scene: it is dropped when the object tagged "Main" is
// destroyed, and never runs when no such object exists at the call. The
// returned handle cancels the action when disposed first.
//
// GetRxEventTrigger gives an object's pointer and drag events as streams.
#include <functional>

#include "engine/async/Disposable.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerLoop.h"
#include "engine/device/TimeSpan.h"

namespace LocalApplication {

class ObservableEventTrigger;

class RxUtil {
public:
    using Action = std::function<void()>;

    // Scaled time, checked once per frame at Update.
    static engine::Disposable DoAfter(float seconds, Action action, bool addToMain = true);
    static engine::Disposable DoAfter(engine::TimeSpan time, Action action, bool addToMain = true);
    static engine::Disposable DoNextFrame(Action action, bool addToMain = true);
    static engine::Disposable DoNextFrame(engine::FramePhase phase, Action action, bool addToMain = true);
    static engine::Disposable DoNextFrame(int frame, Action action, bool addToMain = true);
    static engine::Disposable DoNextFrame(int frame, engine::FramePhase phase, Action action, bool addToMain = true);
    static engine::Disposable DoOnDestroy(engine::GameObject* target, Action action, bool addToMain = true);

    // The object's event-trigger component, added when it has none; null
    // for a null object.
    static ObservableEventTrigger* GetRxEventTrigger(engine::GameObject* gameObject);

private:
    static engine::Disposable Bind(engine::Disposable subscription, bool addToMain);
};

}  // namespace LocalApplication
