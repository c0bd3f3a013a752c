#pragma once
#include <algorithm>
#include <cstdint>
#include <deque>
#include <span>
#include <vector>

#include "game/core/ContainerCopy.h"
#include "game/core/IStack.h"

namespace LocalApplication {

// A stack of at most Limit() elements that drops its oldest when full.
// Taking from an empty stack gives the empty value. Enumeration runs oldest
// first, top last. limit is at least 1.
template <typename T>
class DropOutStack : public IStack<T> {
public:
    explicit DropOutStack(std::int32_t limit, T empty = T{}) : limit_(limit), empty_(std::move(empty)) {}

    std::int32_t Limit() const { return limit_; }
    void Limit(std::int32_t limit) {
        limit_ = limit;
        while (!list_.empty() && static_cast<std::int32_t>(list_.size()) > std::max(limit_, 0)) {
            list_.pop_front();
        }
    }

    std::int32_t Count() const override { return static_cast<std::int32_t>(list_.size()); }
    void Clear() override { list_.clear(); }
    bool Contains(const T& item) const override {
        return std::find(list_.begin(), list_.end(), item) != list_.end();
    }
    void CopyTo(std::span<T> dest, std::int32_t arrayIndex) const override {
        ContainerCopy::CopyTo(list_.begin(), list_.end(), dest, arrayIndex);
    }
    T Peek() const override { return list_.empty() ? empty_ : list_.back(); }
    T Pop() override {
        if (list_.empty()) return empty_;
        T item = std::move(list_.back());
        list_.pop_back();
        return item;
    }
    void Push(const T& item) override {
        if (!list_.empty() && static_cast<std::int32_t>(list_.size()) >= limit_) list_.pop_front();
        list_.push_back(item);
    }
    std::vector<T> ToArray() const override { return {list_.begin(), list_.end()}; }

    auto begin() const { return list_.begin(); }
    auto end() const { return list_.end(); }

private:
    std::deque<T> list_;  // front: oldest, back: top
    std::int32_t limit_;
    T empty_;
};

}  // namespace LocalApplication
