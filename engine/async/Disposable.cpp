/*
 * Wraps plain functions as disposables and ties handles to the life of an object or a group. For
 * an object, AddTo registers a callback on its destroy token; for a group, it adds a copy of the
 * handle.
 */
#include "engine/async/Disposable.h"

#include "engine/async/CompositeDisposable.h"
#include "engine/async/DestroyCancellation.h"

namespace engine {

namespace {

class ActionDisposable : public IDisposable {
public:
    explicit ActionDisposable(std::function<void()> action) : action_(std::move(action)) {}
    void Dispose() override {
        // Moved out before the call, so a Dispose() from inside the action, or a later one, finds
        // nothing to run.
        auto action = std::move(action_);
        action_ = nullptr;
        if (action) action();
    }

private:
    std::function<void()> action_;
};

void DisposeOnCancel(const CancellationToken& token, const Disposable& item) {
    token.Register([item] { item.Dispose(); });
}

}  // namespace

Disposable Disposable::Create(std::function<void()> onDispose) {
    return Disposable(std::make_shared<ActionDisposable>(std::move(onDispose)));
}

void Disposable::Dispose() const {
    if (target_) target_->Dispose();
}

const Disposable& Disposable::AddTo(Component* component) const {
    DisposeOnCancel(GetCancellationTokenOnDestroy(component), *this);
    return *this;
}

const Disposable& Disposable::AddTo(GameObject* gameObject) const {
    DisposeOnCancel(GetCancellationTokenOnDestroy(gameObject), *this);
    return *this;
}

const Disposable& Disposable::AddTo(CompositeDisposable& group) const {
    group.Add(*this);
    return *this;
}

}  // namespace engine
