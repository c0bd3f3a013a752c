#pragma once
// Completes when the first task does: with the index of that task (and its
// result for typed tasks), or with its error. The others keep running on
// their own and their outcomes are dropped. No tasks: std::invalid_argument.
#include <concepts>
#include <cstddef>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/async/CompletionSource.h"
#include "engine/async/Task.h"
#include "engine/async/TaskVector.h"

namespace engine {

namespace detail {

template <class T>
using WhenAnyResult = std::conditional_t<std::is_void_v<T>, std::size_t, std::pair<std::size_t, T>>;

template <class T>
Task<void> WhenAnyWatch(Task<T> task, CompletionSource<WhenAnyResult<T>> winner, std::size_t index) {
    try {
        if constexpr (std::is_void_v<T>) {
            co_await task;
            winner.TrySetResult(index);
        } else {
            T result = co_await std::move(task);
            winner.TrySetResult(std::pair<std::size_t, T>(index, std::move(result)));
        }
    } catch (...) {
        winner.TrySetException(std::current_exception());
    }
}

}  // namespace detail

template <class T>
Task<detail::WhenAnyResult<T>> WhenAny(std::vector<Task<T>> tasks) {
    if (tasks.empty()) throw std::invalid_argument("WhenAny needs at least one task");
    CompletionSource<detail::WhenAnyResult<T>> winner;
    for (std::size_t i = 0; i < tasks.size(); ++i) detail::WhenAnyWatch(std::move(tasks[i]), winner, i).Forget();
    detail::WhenAnyResult<T> result = co_await winner;
    co_return result;
}

template <class T, class... Rest>
    requires(std::same_as<Task<T>, Rest> && ...)
auto WhenAny(Task<T> first, Rest... rest) {
    return WhenAny(detail::TaskVector(std::move(first), std::move(rest)...));
}

}  // namespace engine
