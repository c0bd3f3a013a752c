#pragma once
// A group of subscriptions disposed together. Once the group is disposed,
// whatever is added to it is disposed at once.
#include <cstddef>
#include <vector>

#include "engine/async/Disposable.h"
#include "engine/async/IDisposable.h"

namespace engine {

class CompositeDisposable : public IDisposable {
public:
    CompositeDisposable() = default;
    CompositeDisposable(const CompositeDisposable&) = delete;
    CompositeDisposable& operator=(const CompositeDisposable&) = delete;

    void Add(Disposable item);
    // Disposes every member; the group stays usable.
    void Clear();
    void Dispose() override;

    bool IsDisposed() const { return disposed_; }
    std::size_t Count() const { return items_.size(); }

private:
    bool disposed_ = false;
    std::vector<Disposable> items_;
};

}  // namespace engine
