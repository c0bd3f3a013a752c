#pragma once
#include <algorithm>
#include <cstdint>
#include <ranges>
#include <span>
#include <stdexcept>
#include <vector>

#include "game/core/ContainerCopy.h"
#include "game/core/IStack.h"

namespace LocalApplication {

// A growable stack. Enumeration, CopyTo and ToArray run from the top down.
// Pop and Peek of an empty stack throw std::out_of_range.
template <typename T>
class UnlimitedStack : public IStack<T> {
public:
    UnlimitedStack() = default;
    // Pushes the items in order: the last one ends on top.
    template <std::ranges::input_range R>
    explicit UnlimitedStack(const R& items) : items_(std::ranges::begin(items), std::ranges::end(items)) {}
    explicit UnlimitedStack(std::int32_t capacity) { items_.reserve(static_cast<std::size_t>(std::max(capacity, 0))); }

    std::int32_t Count() const override { return static_cast<std::int32_t>(items_.size()); }
    void Clear() override { items_.clear(); }
    bool Contains(const T& item) const override {
        return std::find(items_.begin(), items_.end(), item) != items_.end();
    }
    void CopyTo(std::span<T> dest, std::int32_t arrayIndex) const override {
        ContainerCopy::CopyTo(items_.rbegin(), items_.rend(), dest, arrayIndex);
    }
    T Peek() const override {
        ThrowIfEmpty();
        return items_.back();
    }
    T Pop() override {
        ThrowIfEmpty();
        T item = std::move(items_.back());
        items_.pop_back();
        return item;
    }
    void Push(const T& item) override { items_.push_back(item); }
    std::vector<T> ToArray() const override { return {items_.rbegin(), items_.rend()}; }

    auto begin() const { return items_.rbegin(); }
    auto end() const { return items_.rend(); }

private:
    void ThrowIfEmpty() const {
        if (items_.empty()) throw std::out_of_range("Stack empty.");
    }

    std::vector<T> items_;  // back: top
};

}  // namespace LocalApplication
