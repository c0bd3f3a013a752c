#pragma once
// Raw DEFLATE (RFC 1951): no zlib or gzip header.
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace engine {

class Deflate {
public:
    static constexpr std::size_t DefaultMaxOutput = 64u * 1024 * 1024;

    // Nothing on failure; level as zlib counts it, -1 for its default.
    static std::optional<std::vector<std::uint8_t>> Compress(std::span<const std::uint8_t> bytes, int level = -1);
    // Nothing for data that does not inflate completely, or would inflate
    // beyond maxOutput bytes.
    static std::optional<std::vector<std::uint8_t>> Decompress(std::span<const std::uint8_t> bytes,
                                                               std::size_t maxOutput = DefaultMaxOutput);
};

}  // namespace engine
