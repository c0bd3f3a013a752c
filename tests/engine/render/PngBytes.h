#pragma once
// Hand-made PNG files for the decoder's limits: any declared size, any chunk
// list, and zlib streams either stored as they are or inflating far beyond
// their own length.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>
#include <vector>

namespace engine::testing {

inline std::uint32_t Crc32(std::span<const std::uint8_t> bytes) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::uint8_t b : bytes) {
        crc ^= b;
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

inline void PutBigEndian32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
}

inline void AppendChunk(std::vector<std::uint8_t>& png, std::string_view type, std::span<const std::uint8_t> data) {
    PutBigEndian32(png, static_cast<std::uint32_t>(data.size()));
    const std::size_t typeAt = png.size();
    png.insert(png.end(), type.begin(), type.end());
    png.insert(png.end(), data.begin(), data.end());
    PutBigEndian32(png, Crc32(std::span<const std::uint8_t>(png).subspan(typeAt)));
}

inline std::uint32_t Adler32(std::span<const std::uint8_t> bytes) {
    std::uint32_t a = 1, b = 0;
    for (std::uint8_t v : bytes) {
        a = (a + v) % 65521u;
        b = (b + a) % 65521u;
    }
    return (b << 16) | a;
}

// raw in stored (uncompressed) deflate blocks.
inline std::vector<std::uint8_t> ZlibStored(std::span<const std::uint8_t> raw) {
    std::vector<std::uint8_t> out = {0x78, 0x01};
    std::size_t at = 0;
    do {
        const std::size_t n = std::min<std::size_t>(raw.size() - at, 65535);
        const bool last = at + n == raw.size();
        out.push_back(last ? 1 : 0);
        const auto len = static_cast<std::uint16_t>(n);
        const auto nlen = static_cast<std::uint16_t>(~len);
        out.insert(out.end(), {static_cast<std::uint8_t>(len), static_cast<std::uint8_t>(len >> 8),
                               static_cast<std::uint8_t>(nlen), static_cast<std::uint8_t>(nlen >> 8)});
        out.insert(out.end(), raw.begin() + static_cast<std::ptrdiff_t>(at),
                   raw.begin() + static_cast<std::ptrdiff_t>(at + n));
        at += n;
    } while (at < raw.size());
    PutBigEndian32(out, Adler32(raw));
    return out;
}

// count zero bytes in one fixed-Huffman block: a literal, then matches of
// 258 at distance 1, about 1 : 160.
inline std::vector<std::uint8_t> ZlibZeros(std::size_t count) {
    std::vector<std::uint8_t> out = {0x78, 0x01};
    std::uint32_t bits = 0;
    int used = 0;
    const auto put = [&](std::uint32_t value, int n) {  // least significant bit first
        for (int i = 0; i < n; ++i) {
            bits |= ((value >> i) & 1u) << used;
            if (++used == 8) {
                out.push_back(static_cast<std::uint8_t>(bits));
                bits = 0;
                used = 0;
            }
        }
    };
    const auto code = [&](std::uint32_t value, int n) {  // Huffman codes go most significant bit first
        for (int i = n - 1; i >= 0; --i) put((value >> i) & 1u, 1);
    };
    put(1, 1);  // last block
    put(1, 2);  // fixed codes
    std::size_t left = count;
    if (left > 0) {
        code(0x30, 8);  // literal 0
        --left;
    }
    for (; left >= 258; left -= 258) {
        code(0xC5, 8);  // length 258
        code(0, 5);     // distance 1
    }
    for (; left > 0; --left) code(0x30, 8);
    code(0, 7);  // end of block
    if (used > 0) out.push_back(static_cast<std::uint8_t>(bits));
    PutBigEndian32(out, static_cast<std::uint32_t>(count % 65521u) << 16 | 1u);
    return out;
}

// An RGBA PNG declaring width x height, with one IDAT per entry of idats.
inline std::vector<std::uint8_t> Png(std::uint32_t width, std::uint32_t height,
                                     const std::vector<std::vector<std::uint8_t>>& idats, std::uint8_t bitDepth = 8,
                                     bool interlaced = false) {
    std::vector<std::uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<std::uint8_t> header;
    PutBigEndian32(header, width);
    PutBigEndian32(header, height);
    // RGBA, deflate, the standard filters, Adam7 or no interlacing.
    header.insert(header.end(), {bitDepth, 6, 0, 0, static_cast<std::uint8_t>(interlaced ? 1 : 0)});
    AppendChunk(png, "IHDR", header);
    for (const auto& idat : idats) AppendChunk(png, "IDAT", idat);
    AppendChunk(png, "IEND", {});
    return png;
}

// Length of the filtered rows of an RGBA picture, all seven passes when
// interlaced.
inline std::size_t RawLength(std::uint32_t width, std::uint32_t height, int bitDepth, bool interlaced) {
    const auto rows = [&](std::size_t w, std::size_t h) {
        return w == 0 || h == 0 ? 0 : h * (1 + (w * 4 * static_cast<std::size_t>(bitDepth) + 7) / 8);
    };
    if (!interlaced) return rows(width, height);
    const int passes[7][4] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                              {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};
    std::size_t total = 0;
    for (const auto& p : passes) {
        const std::size_t w = width > static_cast<std::uint32_t>(p[0]) ? (width - p[0] + p[2] - 1) / p[2] : 0;
        const std::size_t h = height > static_cast<std::uint32_t>(p[1]) ? (height - p[1] + p[3] - 1) / p[3] : 0;
        total += rows(w, h);
    }
    return total;
}

// Rows of the given RGBA colour, filter byte 0 before each.
inline std::vector<std::uint8_t> SolidRows(std::uint32_t width, std::uint32_t rows, const std::uint8_t (&rgba)[4]) {
    std::vector<std::uint8_t> raw;
    for (std::uint32_t y = 0; y < rows; ++y) {
        raw.push_back(0);
        for (std::uint32_t x = 0; x < width; ++x) raw.insert(raw.end(), rgba, rgba + 4);
    }
    return raw;
}

}  // namespace engine::testing
