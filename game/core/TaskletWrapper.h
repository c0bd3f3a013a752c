#pragma once
// A one-shot completion slot: one flow awaits WaitTask, another completes it
// with a TrySet call. The slot opens only after the waiter's first frame, so
// a completion before then finds nothing and returns false. After every
// TrySet the slot is empty again and the next WaitTask waits anew.
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "engine/async/CompletionSource.h"
#include "engine/async/FrameWaits.h"
#include "engine/async/OperationCanceledException.h"
#include "engine/async/Task.h"
#include "engine/core/PlayerLoop.h"

namespace LocalApplication {

template <typename T = void>
class TaskletWrapper {
    struct Slot {
        std::optional<engine::CompletionSource<T>> taskSource;
    };

public:
    TaskletWrapper() : slot_(std::make_shared<Slot>()) {}

    // Waits one frame (Update), opens the slot when it is empty, then waits
    // for it to be completed. Gives the value for a result type.
    engine::Task<T> WaitTask() { return Wait(slot_); }
    // The same without the value.
    engine::Task<void> WaitUnitTask()
        requires(!std::is_void_v<T>)
    {
        co_await Wait(slot_);
    }

    template <typename U = T>
        requires(!std::is_void_v<U>)
    bool TrySetResult(U value) {
        return Complete([&](auto& source) { return source.TrySetResult(std::move(value)); });
    }
    template <typename U = T>
        requires std::is_void_v<U>
    bool TrySetResult() {
        return Complete([](auto& source) { return source.TrySetResult(); });
    }
    bool TrySetException(std::exception_ptr error) {
        return Complete([&](auto& source) { return source.TrySetException(std::move(error)); });
    }
    bool TrySetCanceled() {
        return Complete([](auto& source) { return source.TrySetCanceled(); });
    }
    bool TrySetCanceled(const engine::OperationCanceledException& /*error*/) { return TrySetCanceled(); }

private:
    template <typename F>
    bool Complete(F&& complete) {
        if (!slot_->taskSource) return false;
        // Taken out first: waiters resume inside the call and may wait again.
        engine::CompletionSource<T> source = std::move(*slot_->taskSource);
        slot_->taskSource.reset();
        return complete(source);
    }

    // Holds the slot weakly: a wrapper that goes away cancels its waiters
    // instead of keeping them alive.
    static engine::Task<T> Wait(std::weak_ptr<Slot> weak) {
        co_await engine::Yield(engine::FramePhase::Update);
        auto awaited = [&weak]() {
            auto slot = weak.lock();
            if (!slot) throw engine::OperationCanceledException();
            if (!slot->taskSource) slot->taskSource.emplace();
            return slot->taskSource->operator co_await();
        }();
        if constexpr (std::is_void_v<T>) {
            co_await awaited;
        } else {
            co_return co_await awaited;
        }
    }

    std::shared_ptr<Slot> slot_;
};

}  // namespace LocalApplication
