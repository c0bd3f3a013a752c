#pragma once
// engine::Task<T>: a coroutine that starts at once (eagerly) and is either
// awaited by another flow (co_await) or Forget()-ed.
//
// - A Task handle that goes away before its flow ends detaches the flow: it
//   keeps running and frees itself when it ends, like Forget().
// - An error that nobody observed (by co_await or Result()) is reported to
//   TaskErrorLog when its handle goes; cancellation is swallowed silently.
// - A task must outlive an await of it (as any awaited object in C++).
// - A default-constructed Task<void> counts as completed successfully.
#include <coroutine>
#include <exception>
#include <optional>
#include <stdexcept>
#include <utility>

#include "engine/async/TaskErrorLog.h"
#include "engine/async/TaskStatus.h"

namespace engine {

template <class T = void>
class Task;

namespace detail {

class TaskPromiseBase {
public:
    std::suspend_never initial_suspend() noexcept { return {}; }

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        template <class Promise>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> h) noexcept {
            TaskPromiseBase& p = h.promise();
            p.done_ = true;
            std::coroutine_handle<> next = p.continuation_ ? p.continuation_ : std::noop_coroutine();
            if (p.detached_) {
                p.ReportIfUnobserved();
                h.destroy();
            }
            return next;
        }
        void await_resume() const noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }

    void unhandled_exception() noexcept { error_ = std::current_exception(); }

    TaskStatus Status() const {
        if (!done_) return TaskStatus::Pending;
        if (!error_) return TaskStatus::Succeeded;
        return TaskErrorLog::IsCancellation(error_) ? TaskStatus::Canceled : TaskStatus::Faulted;
    }
    void ReportIfUnobserved() {
        if (error_ && !observed_) {
            observed_ = true;
            TaskErrorLog::Report(error_);
        }
    }
    void RethrowIfFailed() {
        if (error_) {
            observed_ = true;
            std::rethrow_exception(error_);
        }
    }

    bool done_ = false;
    bool detached_ = false;
    bool observed_ = false;
    std::exception_ptr error_;
    std::coroutine_handle<> continuation_;
};

// Ownership of the coroutine frame, shared by Task<T> and Task<void>.
template <class Promise>
class TaskHandle {
public:
    using Handle = std::coroutine_handle<Promise>;

    TaskHandle() = default;
    explicit TaskHandle(Handle h) : h_(h) {}
    TaskHandle(TaskHandle&& other) noexcept : h_(std::exchange(other.h_, {})) {}
    TaskHandle& operator=(TaskHandle&& other) noexcept {
        if (this != &other) {
            Release();
            h_ = std::exchange(other.h_, {});
        }
        return *this;
    }
    ~TaskHandle() { Release(); }

    bool IsCompleted() const { return !h_ || h_.promise().done_; }
    TaskStatus Status() const { return h_ ? h_.promise().Status() : TaskStatus::Succeeded; }
    // Lets the flow run on its own; its errors end only this flow.
    void Forget() { Release(); }

protected:
    struct AwaiterBase {
        Handle h;
        bool await_ready() const noexcept { return !h || h.promise().done_; }
        void await_suspend(std::coroutine_handle<> awaiting) const {
            if (h.promise().continuation_) throw std::logic_error("a Task can be awaited by one flow at a time");
            h.promise().continuation_ = awaiting;
        }
    };

    Promise& CompletedPromise() const {
        if (!h_) throw std::logic_error("empty Task has no result");
        if (!h_.promise().done_) throw std::logic_error("Task has not completed");
        return h_.promise();
    }

    Handle h_;

private:
    void Release() {
        if (!h_) return;
        Promise& p = h_.promise();
        if (p.done_) {
            p.ReportIfUnobserved();
            h_.destroy();
        } else {
            p.detached_ = true;
        }
        h_ = {};
    }
};

template <class T>
class TaskPromise : public TaskPromiseBase {
public:
    Task<T> get_return_object();
    template <class U>
    void return_value(U&& value) {
        value_.emplace(std::forward<U>(value));
    }
    std::optional<T> value_;
};

template <>
class TaskPromise<void> : public TaskPromiseBase {
public:
    Task<void> get_return_object();
    void return_void() {}
};

}  // namespace detail

template <class T>
class [[nodiscard]] Task : public detail::TaskHandle<detail::TaskPromise<T>> {
    using Base = detail::TaskHandle<detail::TaskPromise<T>>;

public:
    using promise_type = detail::TaskPromise<T>;
    using Base::Base;

    // The result of a completed task; rethrows its error.
    const T& Result() const {
        auto& p = this->CompletedPromise();
        p.RethrowIfFailed();
        return *p.value_;
    }

    auto operator co_await() & { return Awaiter{{this->h_}, false}; }
    auto operator co_await() && { return Awaiter{{this->h_}, true}; }

private:
    struct Awaiter : Base::AwaiterBase {
        bool move;
        T await_resume() const {
            if (!this->h) throw std::logic_error("empty Task has no result");
            auto& p = this->h.promise();
            p.RethrowIfFailed();
            if (move) return std::move(*p.value_);
            return *p.value_;
        }
    };
};

template <>
class [[nodiscard]] Task<void> : public detail::TaskHandle<detail::TaskPromise<void>> {
    using Base = detail::TaskHandle<detail::TaskPromise<void>>;

public:
    using promise_type = detail::TaskPromise<void>;
    using Base::Base;

    // Rethrows the error of a completed task.
    void Result() const { this->CompletedPromise().RethrowIfFailed(); }

    auto operator co_await() const { return Awaiter{{this->h_}}; }

private:
    struct Awaiter : Base::AwaiterBase {
        void await_resume() const {
            if (this->h) this->h.promise().RethrowIfFailed();
        }
    };
};

namespace detail {

template <class T>
Task<T> TaskPromise<T>::get_return_object() {
    return Task<T>(std::coroutine_handle<TaskPromise>::from_promise(*this));
}

inline Task<void> TaskPromise<void>::get_return_object() {
    return Task<void>(std::coroutine_handle<TaskPromise>::from_promise(*this));
}

}  // namespace detail

}  // namespace engine
