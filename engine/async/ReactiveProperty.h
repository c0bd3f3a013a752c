#pragma once
// An observed value. Subscribe calls the observer at once with the current
// value, then on every change to a different value. A change made by an
// observer while others are being told of the previous one is delivered to
// all, and the older value is not delivered after it.
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/async/Disposable.h"
#include "engine/async/IDisposable.h"

namespace engine {

template <class T>
class ReactiveProperty : public IDisposable {
public:
    using Observer = std::function<void(const T&)>;

    ReactiveProperty() : ReactiveProperty(T{}) {}
    explicit ReactiveProperty(T initial) : value_(std::move(initial)) {}
    ReactiveProperty(const ReactiveProperty&) = delete;
    ReactiveProperty& operator=(const ReactiveProperty&) = delete;
    ~ReactiveProperty() override { Dispose(); }

    const T& Value() const { return value_; }
    void Value(T value) {
        if (value == value_) return;
        value_ = std::move(value);
        Notify();
    }

    Disposable Subscribe(Observer onNext) {
        if (!observers_) return {};
        auto entry = std::make_shared<Entry>(Entry{std::move(onNext), true});
        observers_->push_back(entry);
        entry->onNext(value_);
        return Disposable::Create([entry, weak = std::weak_ptr<Observers>(observers_)] {
            entry->alive = false;
            if (auto list = weak.lock()) std::erase(*list, entry);
        });
    }

    // Drops every observer; later subscriptions get nothing.
    void Dispose() override { observers_.reset(); }

private:
    struct Entry {
        Observer onNext;
        bool alive;
    };
    using Observers = std::vector<std::shared_ptr<Entry>>;

    void Notify() {
        const std::uint64_t generation = ++generation_;
        auto keep = observers_;
        if (!keep) return;
        const Observers snapshot = *keep;
        for (const auto& entry : snapshot) {
            if (generation != generation_) return;  // a newer value went out to all
            if (entry->alive) entry->onNext(value_);
        }
    }

    T value_;
    std::uint64_t generation_ = 0;
    std::shared_ptr<Observers> observers_ = std::make_shared<Observers>();
};

}  // namespace engine
