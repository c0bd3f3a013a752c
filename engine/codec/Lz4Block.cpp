/*
 * Packs and unpacks single LZ4 blocks with the lz4 library. A block does not carry its
 * uncompressed length, so whoever stores it must keep that number and pass it to Decompress.
 * Compress throws on failure, while Decompress returns nothing.
 */
#include "engine/codec/Lz4Block.h"

#include <lz4.h>

#include <limits>
#include <stdexcept>

namespace engine {

std::vector<std::uint8_t> Lz4Block::Compress(std::span<const std::uint8_t> bytes) {
    // Checked before the narrowing to int that the library's interface needs.
    if (bytes.size() > static_cast<std::size_t>(LZ4_MAX_INPUT_SIZE)) throw std::length_error("LZ4 input too large");
    const int size = static_cast<int>(bytes.size());
    std::vector<std::uint8_t> out(static_cast<std::size_t>(LZ4_compressBound(size)));
    const int written = LZ4_compress_default(reinterpret_cast<const char*>(bytes.data()),
                                             reinterpret_cast<char*>(out.data()), size, static_cast<int>(out.size()));
    if (written <= 0) throw std::runtime_error("LZ4 compression failed");
    out.resize(static_cast<std::size_t>(written));
    return out;
}

std::optional<std::vector<std::uint8_t>> Lz4Block::Decompress(std::span<const std::uint8_t> block,
                                                              std::size_t length) {
    constexpr auto intMax = static_cast<std::size_t>(std::numeric_limits<int>::max());
    if (block.empty() || block.size() > intMax || length > intMax) return std::nullopt;
    // One spare byte keeps the buffer valid for an empty block.
    std::vector<std::uint8_t> out(length + 1);
    // The capacity passed is length, without the spare byte. Longer content therefore gives a
    // negative result, and shorter content fails the comparison below.
    const int got = LZ4_decompress_safe(reinterpret_cast<const char*>(block.data()), reinterpret_cast<char*>(out.data()),
                                        static_cast<int>(block.size()), static_cast<int>(length));
    if (got < 0 || static_cast<std::size_t>(got) != length) return std::nullopt;
    out.resize(length);
    return out;
}

}  // namespace engine
