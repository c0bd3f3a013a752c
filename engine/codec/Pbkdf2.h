#pragma once
// PBKDF2 with HMAC-SHA256 (RFC 8018), the slow one-way hash that keeps
// passwords in the backend's records. The cost is the caller's: stored
// hashes carry their own iteration count, bounded here so that a forged
// record cannot make a check run for minutes.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace engine {

class Pbkdf2 {
public:
    static constexpr std::uint32_t MaxIterations = 10'000'000;
    static constexpr std::size_t MaxKeyLength = 1024;

    // The derived key of `length` bytes; empty when iterations is 0 or above
    // MaxIterations, length is 0 or above MaxKeyLength, or the library fails.
    static std::vector<std::uint8_t> Sha256(std::span<const std::uint8_t> password, std::span<const std::uint8_t> salt,
                                            std::uint32_t iterations, std::size_t length);
    static std::vector<std::uint8_t> Sha256(std::string_view password, std::span<const std::uint8_t> salt,
                                            std::uint32_t iterations, std::size_t length);

    // Compares in time that depends on the lengths only, so that a check does
    // not tell how much of a hash matched.
    static bool ConstantTimeEqual(std::span<const std::uint8_t> a, std::span<const std::uint8_t> b);
};

}  // namespace engine
