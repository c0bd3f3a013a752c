#include "engine/async/ObjectWaits.h"

#include "engine/async/CompletionSource.h"
#include "engine/async/DestroyCancellation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {

namespace {

// Completes done on one of the object's events; cancels it when the token
// is cancelled or, unless the event is destruction itself, when the object
// is destroyed first. The handlers are removed once the wait is over.
Task<void> WaitForEvent(GameObject* gameObject, Event<>& (GameObject::*event)(), CancellationToken token) {
    CompletionSource<void> done;
    Ref<GameObject> object(gameObject);
    const EventHandlerId handler = (gameObject->*event)().Add([done]() mutable { done.TrySetResult(); });
    CancellationTokenRegistration onCancel = token.Register([done]() mutable { done.TrySetCanceled(); });
    CancellationTokenRegistration onDestroy;
    if (event != &GameObject::destroyed) {
        onDestroy = GetCancellationTokenOnDestroy(gameObject).Register([done]() mutable { done.TrySetCanceled(); });
    }
    std::exception_ptr error;
    try {
        co_await done;
    } catch (...) {
        error = std::current_exception();
    }
    onCancel.Dispose();
    onDestroy.Dispose();
    if (object) (object.get()->*event)().Remove(handler);
    if (error) std::rethrow_exception(error);
}

}  // namespace

Task<void> WaitUntilDestroy(GameObject* gameObject, CancellationToken token) {
    if (!gameObject || gameObject->IsDestroyed()) return {};
    return WaitForEvent(gameObject, &GameObject::destroyed, std::move(token));
}

Task<void> WaitUntilActive(GameObject* gameObject, CancellationToken token) {
    if (!gameObject || gameObject->IsDestroyed()) {
        return []() -> Task<void> { throw OperationCanceledException(); co_return; }();
    }
    return WaitForEvent(gameObject, &GameObject::activated, std::move(token));
}

}  // namespace engine
