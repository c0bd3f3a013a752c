#pragma once
// A handle to a subscription (or anything disposable). Copies share the same
// subscription; dropping a handle does not dispose it (as in C#): call
// Dispose(), or bind it to an object's life with AddTo.
#include <functional>
#include <memory>

#include "engine/async/IDisposable.h"

namespace engine {

class CompositeDisposable;
class Component;
class GameObject;

class Disposable {
public:
    Disposable() = default;  // disposes nothing
    explicit Disposable(std::shared_ptr<IDisposable> target) : target_(std::move(target)) {}

    // onDispose runs on the first Dispose() only.
    static Disposable Create(std::function<void()> onDispose);
    static Disposable Empty() { return {}; }

    void Dispose() const;

    // Disposed when the component (or object) is destroyed; at once when it is
    // null or already destroyed. Returns this handle for chaining.
    const Disposable& AddTo(Component* component) const;
    const Disposable& AddTo(GameObject* gameObject) const;
    const Disposable& AddTo(CompositeDisposable& group) const;

private:
    std::shared_ptr<IDisposable> target_;
};

}  // namespace engine
