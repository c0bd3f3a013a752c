#pragma once
// A stream of values that observers subscribe to. Each Subscribe starts its
// own run of the stream; the returned handle ends it.
#include <functional>
#include <utility>

#include "engine/async/Disposable.h"

namespace engine {

template <class T>
class IObservable {
public:
    using OnNext = std::function<void(const T&)>;
    using OnCompleted = std::function<void()>;
    using SubscribeFunction = std::function<Disposable(OnNext, OnCompleted)>;

    explicit IObservable(SubscribeFunction subscribe) : subscribe_(std::move(subscribe)) {}

    Disposable Subscribe(OnNext onNext, OnCompleted onCompleted = {}) const {
        return subscribe_(std::move(onNext), onCompleted ? std::move(onCompleted) : OnCompleted([] {}));
    }

private:
    SubscribeFunction subscribe_;
};

}  // namespace engine
