/*
 * Compresses and inflates whole buffers through zlib in one call each. Both sides share the same
 * raw window setting, so what Compress returns can go straight to Decompress. The calls keep no
 * state between them, and failures come back as an empty optional.
 */
#include "engine/codec/Deflate.h"

#include <zlib.h>

#include <limits>

namespace engine {

namespace {

// A negative value tells zlib to leave out header and checksum; 15 selects the 32 KB window.
constexpr int RawWindowBits = -15;
constexpr std::size_t Chunk = 64 * 1024;

}  // namespace

std::optional<std::vector<std::uint8_t>> Deflate::Compress(std::span<const std::uint8_t> bytes, int level) {
    if (bytes.size() > std::numeric_limits<uInt>::max()) return std::nullopt;
    z_stream stream{};
    if (deflateInit2(&stream, level, Z_DEFLATED, RawWindowBits, 8, Z_DEFAULT_STRATEGY) != Z_OK) return std::nullopt;
    // The bound is asked after deflateInit2 because it depends on the stream's settings. With that
    // much room a single Z_FINISH call can complete.
    std::vector<std::uint8_t> out(deflateBound(&stream, static_cast<uLong>(bytes.size())));
    stream.next_in = const_cast<Bytef*>(bytes.data());
    stream.avail_in = static_cast<uInt>(bytes.size());
    stream.next_out = out.data();
    stream.avail_out = static_cast<uInt>(out.size());
    const int result = deflate(&stream, Z_FINISH);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    if (result != Z_STREAM_END) return std::nullopt;
    return out;
}

std::optional<std::vector<std::uint8_t>> Deflate::Decompress(std::span<const std::uint8_t> bytes,
                                                             std::size_t maxOutput) {
    if (bytes.size() > std::numeric_limits<uInt>::max()) return std::nullopt;
    z_stream stream{};
    if (inflateInit2(&stream, RawWindowBits) != Z_OK) return std::nullopt;
    stream.next_in = const_cast<Bytef*>(bytes.data());
    stream.avail_in = static_cast<uInt>(bytes.size());
    std::vector<std::uint8_t> out;
    int result = Z_OK;
    while (result == Z_OK) {
        const auto used = out.size();
        if (used >= maxOutput + 1) break;
        // One byte beyond the limit tells an exact fit from an overrun: with maxOutput 10, an 11th
        // byte proves the data too long.
        const auto room = std::min(Chunk, maxOutput + 1 - used);
        out.resize(used + room);
        stream.next_out = out.data() + used;
        stream.avail_out = static_cast<uInt>(room);
        result = inflate(&stream, Z_NO_FLUSH);
        // Drops the unwritten tail, so the size is again the offset for the next round.
        out.resize(used + room - stream.avail_out);
        if (result == Z_BUF_ERROR && stream.avail_in == 0) break;  // input ran out before the end
    }
    inflateEnd(&stream);
    if (result != Z_STREAM_END || out.size() > maxOutput) return std::nullopt;
    return out;
}

}  // namespace engine
