#pragma once
// Completes when every task has; the results come in the order of the tasks.
// The first error (or cancellation) of any task ends the wait with that
// error at once; the other tasks keep running on their own.
#include <concepts>
#include <cstddef>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/async/CompletionSource.h"
#include "engine/async/Task.h"
#include "engine/async/TaskVector.h"

namespace engine {

namespace detail {

template <class T>
struct WhenAllState {
    using Stored = std::conditional_t<std::is_void_v<T>, bool, std::optional<T>>;
    std::size_t remaining = 0;
    std::vector<Stored> results;
    CompletionSource<void> done;
};

template <class T>
Task<void> WhenAllWatch(Task<T> task, std::shared_ptr<WhenAllState<T>> state, std::size_t index) {
    try {
        if constexpr (std::is_void_v<T>) {
            co_await task;
        } else {
            T result = co_await std::move(task);
            state->results[index].emplace(std::move(result));
        }
    } catch (...) {
        state->done.TrySetException(std::current_exception());
        co_return;
    }
    if (--state->remaining == 0) state->done.TrySetResult();
}

template <class T>
std::shared_ptr<WhenAllState<T>> StartWhenAll(std::vector<Task<T>>& tasks) {
    auto state = std::make_shared<WhenAllState<T>>();
    state->remaining = tasks.size();
    state->results.resize(tasks.size());
    if (tasks.empty()) state->done.TrySetResult();
    for (std::size_t i = 0; i < tasks.size(); ++i) WhenAllWatch(std::move(tasks[i]), state, i).Forget();
    return state;
}

}  // namespace detail

inline Task<void> WhenAll(std::vector<Task<void>> tasks) {
    auto state = detail::StartWhenAll(tasks);
    co_await state->done;
}

template <class T>
    requires(!std::is_void_v<T>)
Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks) {
    auto state = detail::StartWhenAll(tasks);
    co_await state->done;
    std::vector<T> results;
    results.reserve(state->results.size());
    for (auto& r : state->results) results.push_back(std::move(*r));
    co_return results;
}

template <class T, class... Rest>
    requires(std::same_as<Task<T>, Rest> && ...)
auto WhenAll(Task<T> first, Rest... rest) {
    return WhenAll(detail::TaskVector(std::move(first), std::move(rest)...));
}

}  // namespace engine
