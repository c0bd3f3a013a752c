#pragma once
// A task that one flow awaits and another completes: TrySetResult,
// TrySetException or TrySetCanceled, the first call wins. Awaiting gives the
// result, or throws the error (OperationCanceledException when cancelled).
// Waiting flows resume inside the completing call. Copies share one source;
// when the last copy goes while the source is still pending, nobody can
// complete it any more, so it is cancelled and its waiters are freed.
#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/async/OperationCanceledException.h"
#include "engine/async/Task.h"
#include "engine/async/TaskStatus.h"

namespace engine {

template <class T = void>
class CompletionSource {
    using Stored = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

    struct State {
        TaskStatus status = TaskStatus::Pending;
        std::optional<Stored> value;
        std::exception_ptr error;
        std::vector<std::coroutine_handle<>> waiters;
        int handles = 0;

        bool Complete(TaskStatus to) {
            status = to;
            auto waiting = std::move(waiters);
            waiters.clear();
            for (auto h : waiting) h.resume();
            return true;
        }
    };

public:
    CompletionSource() : state_(std::make_shared<State>()) { state_->handles = 1; }
    CompletionSource(const CompletionSource& other) : state_(other.state_) { ++state_->handles; }
    CompletionSource& operator=(const CompletionSource& other) {
        CompletionSource copy(other);
        std::swap(state_, copy.state_);
        return *this;
    }
    ~CompletionSource() {
        if (--state_->handles == 0) TrySetCanceled();
    }

    TaskStatus Status() const { return state_->status; }

    template <class U = T>
        requires(!std::is_void_v<U>)
    bool TrySetResult(U value) {
        if (state_->status != TaskStatus::Pending) return false;
        state_->value.emplace(std::move(value));
        return Keep(state_)->Complete(TaskStatus::Succeeded);
    }
    template <class U = T>
        requires std::is_void_v<U>
    bool TrySetResult() {
        if (state_->status != TaskStatus::Pending) return false;
        state_->value.emplace();
        return Keep(state_)->Complete(TaskStatus::Succeeded);
    }
    bool TrySetException(std::exception_ptr error) {
        if (state_->status != TaskStatus::Pending) return false;
        state_->error = std::move(error);
        return Keep(state_)->Complete(TaskStatus::Faulted);
    }
    bool TrySetCanceled() {
        if (state_->status != TaskStatus::Pending) return false;
        state_->error = std::make_exception_ptr(OperationCanceledException());
        return Keep(state_)->Complete(TaskStatus::Canceled);
    }

    // A task over the source; any number of flows may await their own.
    engine::Task<T> Task() const { return AwaitState(state_); }

    auto operator co_await() const { return Awaiter{state_}; }

private:
    struct Awaiter {
        std::shared_ptr<State> state;
        bool await_ready() const noexcept { return state->status != TaskStatus::Pending; }
        void await_suspend(std::coroutine_handle<> flow) const { state->waiters.push_back(flow); }
        T await_resume() const {
            if (state->error) std::rethrow_exception(state->error);
            if constexpr (!std::is_void_v<T>) return *state->value;
        }
    };

    // Waiters may drop the last copy of the source while they are resumed.
    static std::shared_ptr<State> Keep(const std::shared_ptr<State>& s) { return s; }

    static engine::Task<T> AwaitState(std::shared_ptr<State> state) {
        Awaiter awaiter{std::move(state)};
        if constexpr (std::is_void_v<T>) {
            co_await awaiter;
        } else {
            T result = co_await awaiter;
            co_return result;
        }
    }

    std::shared_ptr<State> state_;
};

}  // namespace engine
