/*
 * Copies a range into a caller's span from a given index, checking the room first so that a failed
 * call writes nothing.
 */
#pragma once
// The CopyTo shared by the queue and stack containers.
#include <algorithm>
#include <cstdint>
#include <span>
#include <stdexcept>

namespace LocalApplication {

class ContainerCopy {
public:
    template <typename It, typename T>
    static void CopyTo(It first, It last, std::span<T> array, std::int32_t arrayIndex) {
        const auto count = static_cast<std::size_t>(std::distance(first, last));
        // The sign is tested first: cast to size_t, -1 plus a count of 1 would wrap to 0 and pass.
        if (arrayIndex < 0 || static_cast<std::size_t>(arrayIndex) + count > array.size()) {
            throw std::out_of_range("CopyTo: destination too small");
        }
        std::copy(first, last, array.begin() + arrayIndex);
    }
};

}  // namespace LocalApplication
