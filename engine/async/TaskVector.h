#pragma once
// Gathers tasks given one by one into the vector the combinators take.
#include <concepts>
#include <utility>
#include <vector>

#include "engine/async/Task.h"

namespace engine::detail {

template <class T, class... Rest>
    requires(std::same_as<Task<T>, Rest> && ...)
std::vector<Task<T>> TaskVector(Task<T> first, Rest... rest) {
    std::vector<Task<T>> tasks;
    tasks.reserve(1 + sizeof...(rest));
    tasks.push_back(std::move(first));
    (tasks.push_back(std::move(rest)), ...);
    return tasks;
}

}  // namespace engine::detail
