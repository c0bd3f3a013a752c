#pragma once
// Random bytes from the operating system's source (through OpenSSL), for
// salts, object ids and codes a player must not be able to guess. Nothing
// here falls back to a weaker generator: a failing source reports failure.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace engine {

class SecureRandom {
public:
    // Fills the bytes; false when the source failed (the bytes are then
    // zeroed).
    static bool Fill(std::span<std::uint8_t> bytes);
    // `count` random bytes, or nothing when the source failed.
    static std::optional<std::vector<std::uint8_t>> Bytes(std::size_t count);

    // A uniformly drawn index 0..n-1 (n > 0; nothing for n = 0 or a failed
    // source). Four bytes are drawn as a number and draws at or above the
    // largest multiple of n below 2^32 are thrown away and drawn again, so
    // that no index is more likely than another.
    static std::optional<std::uint32_t> UniformIndex(std::uint32_t n);

    // The same over another source of bytes (tests script it). Gives up with
    // nothing after 1000 rejected draws or when the source fails.
    using Source = std::function<bool(std::span<std::uint8_t>)>;
    static std::optional<std::uint32_t> UniformIndex(std::uint32_t n, const Source& source);
};

}  // namespace engine
