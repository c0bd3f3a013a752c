#pragma once
#include <cstdint>
#include <span>
#include <vector>

namespace LocalApplication {

// First-in first-out container; enumeration and ToArray run oldest first.
template <typename T>
class IQueue {
public:
    virtual ~IQueue() = default;
    virtual std::int32_t Count() const = 0;
    virtual void Clear() = 0;
    virtual bool Contains(const T& item) const = 0;
    // Throws std::out_of_range when array has no room from arrayIndex on.
    virtual void CopyTo(std::span<T> array, std::int32_t arrayIndex) const = 0;
    virtual T Dequeue() = 0;
    virtual void Enqueue(const T& item) = 0;
    virtual T Peek() const = 0;
    virtual std::vector<T> ToArray() const = 0;
    virtual void TrimExcess() = 0;
};

}  // namespace LocalApplication
