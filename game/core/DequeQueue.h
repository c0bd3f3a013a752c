/*
 * Holds the storage and the shared read and clear operations of the queues. Derived classes decide
 * how elements enter and leave, working directly on the protected deque: they add at the back and
 * take from the front, which keeps iteration and copies in order of age.
 */
#pragma once
// The part of the queues that is the same for bounded and unbounded ones:
// a deque, oldest element first.
#include <algorithm>
#include <cstdint>
#include <deque>
#include <span>
#include <vector>

#include "game/core/ContainerCopy.h"
#include "game/core/IQueue.h"

namespace LocalApplication {

template <typename T>
class DequeQueue : public IQueue<T> {
public:
    std::int32_t Count() const override { return static_cast<std::int32_t>(queue_.size()); }
    void Clear() override { queue_.clear(); }
    bool Contains(const T& item) const override {
        return std::find(queue_.begin(), queue_.end(), item) != queue_.end();
    }
    void CopyTo(std::span<T> array, std::int32_t arrayIndex) const override {
        ContainerCopy::CopyTo(queue_.begin(), queue_.end(), array, arrayIndex);
    }
    std::vector<T> ToArray() const override { return {queue_.begin(), queue_.end()}; }
    void TrimExcess() override { queue_.shrink_to_fit(); }

    auto begin() const { return queue_.begin(); }
    auto end() const { return queue_.end(); }

protected:
    DequeQueue() = default;
    template <typename It>
    DequeQueue(It first, It last) : queue_(first, last) {}

    // The queue must not be empty, as front() on an empty deque is undefined; DropOutQueue tests
    // this before calling. The element is moved out first because pop_front destroys it.
    T TakeOldest() {
        T item = std::move(queue_.front());
        queue_.pop_front();
        return item;
    }

    std::deque<T> queue_;
};

}  // namespace LocalApplication
