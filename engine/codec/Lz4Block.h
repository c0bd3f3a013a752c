#pragma once
// LZ4 block format: no frame header, no checksum.
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace engine {

class Lz4Block {
public:
    static std::vector<std::uint8_t> Compress(std::span<const std::uint8_t> bytes);
    // Nothing unless the block decompresses to exactly `length` bytes.
    static std::optional<std::vector<std::uint8_t>> Decompress(std::span<const std::uint8_t> block, std::size_t length);
};

}  // namespace engine
