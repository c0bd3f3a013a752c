#pragma once
#include <cstdint>
#include <span>
#include <vector>

namespace LocalApplication {

// Last-in first-out container.
template <typename T>
class IStack {
public:
    virtual ~IStack() = default;
    virtual std::int32_t Count() const = 0;
    virtual void Clear() = 0;
    virtual bool Contains(const T& item) const = 0;
    // Throws std::out_of_range when dest has no room from arrayIndex on.
    virtual void CopyTo(std::span<T> dest, std::int32_t arrayIndex) const = 0;
    virtual T Peek() const = 0;
    virtual T Pop() = 0;
    virtual void Push(const T& item) = 0;
    virtual std::vector<T> ToArray() const = 0;
};

}  // namespace LocalApplication
