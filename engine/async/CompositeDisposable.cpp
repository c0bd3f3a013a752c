#include "engine/async/CompositeDisposable.h"

namespace engine {

void CompositeDisposable::Add(Disposable item) {
    if (disposed_) {
        item.Dispose();
        return;
    }
    items_.push_back(std::move(item));
}

void CompositeDisposable::Clear() {
    // A member's disposal may add to the group; those stay for later.
    auto items = std::move(items_);
    items_.clear();
    for (const Disposable& item : items) item.Dispose();
}

void CompositeDisposable::Dispose() {
    if (disposed_) return;
    disposed_ = true;
    Clear();
}

}  // namespace engine
