#pragma once
#include <algorithm>
#include <cstdint>
#include <utility>

#include "game/core/DequeQueue.h"

namespace LocalApplication {

// A queue of at most Limit() elements that drops its oldest when full.
// Taking from an empty queue gives the empty value. limit is at least 1.
template <typename T>
class DropOutQueue : public DequeQueue<T> {
public:
    explicit DropOutQueue(std::int32_t limit, T empty = T{}) : limit_(limit), empty_(std::move(empty)) {}

    std::int32_t Limit() const { return limit_; }
    void Limit(std::int32_t limit) {
        limit_ = limit;
        DropTo(limit_);
    }

    T Dequeue() override { return this->queue_.empty() ? empty_ : this->TakeOldest(); }
    void Enqueue(const T& item) override {
        DropTo(limit_ - 1);
        this->queue_.push_back(item);
    }
    T Peek() const override { return this->queue_.empty() ? empty_ : this->queue_.front(); }

private:
    void DropTo(std::int32_t count) {
        auto& queue = this->queue_;
        while (!queue.empty() && static_cast<std::int32_t>(queue.size()) > std::max(count, 0)) queue.pop_front();
    }

    std::int32_t limit_;
    T empty_;
};

}  // namespace LocalApplication
