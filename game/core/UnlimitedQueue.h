#pragma once
#include <cstdint>
#include <ranges>
#include <stdexcept>

#include "game/core/DequeQueue.h"

namespace LocalApplication {

// A growable queue. Dequeue and Peek of an empty queue throw
// std::out_of_range.
template <typename T>
class UnlimitedQueue : public DequeQueue<T> {
public:
    UnlimitedQueue() = default;
    template <std::ranges::input_range R>
    explicit UnlimitedQueue(const R& items) : DequeQueue<T>(std::ranges::begin(items), std::ranges::end(items)) {}
    // The deque grows in blocks; an initial capacity has nothing to reserve.
    explicit UnlimitedQueue(std::int32_t /*capacity*/) {}

    T Dequeue() override {
        ThrowIfEmpty();
        return this->TakeOldest();
    }
    void Enqueue(const T& item) override { this->queue_.push_back(item); }
    T Peek() const override {
        ThrowIfEmpty();
        return this->queue_.front();
    }

private:
    void ThrowIfEmpty() const {
        if (this->queue_.empty()) throw std::out_of_range("Queue empty.");
    }
};

}  // namespace LocalApplication
