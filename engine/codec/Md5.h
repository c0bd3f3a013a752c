#pragma once
// MD5 digests, used as integrity tails, never for security.
#include <array>
#include <cstdint>
#include <span>

namespace engine {

class Md5 {
public:
    static constexpr std::size_t DigestSize = 16;
    static std::array<std::uint8_t, DigestSize> Hash(std::span<const std::uint8_t> bytes);
};

}  // namespace engine
