/*
 * Random bytes come from OpenSSL's RAND_bytes through Fill, on which Bytes and the one-argument
 * UniformIndex rest. The index draw takes its bytes through a Source, so the same rejection loop
 * serves both overloads. A failed source ends any of these calls with false or nothing, and Bytes
 * never hands out a partly filled buffer.
 */
#include "engine/codec/SecureRandom.h"

#include <openssl/rand.h>

#include <algorithm>
#include <array>
#include <climits>

namespace engine {

bool SecureRandom::Fill(std::span<std::uint8_t> bytes) {
    // RAND_bytes takes an int count: larger requests go in pieces.
    std::size_t done = 0;
    while (done < bytes.size()) {
        const std::size_t piece = std::min<std::size_t>(bytes.size() - done, INT_MAX);
        if (RAND_bytes(bytes.data() + done, static_cast<int>(piece)) != 1) {
            // Pieces already drawn are wiped too, so a failure leaves no half-random buffer.
            std::fill(bytes.begin(), bytes.end(), 0);
            return false;
        }
        done += piece;
    }
    return true;
}

std::optional<std::vector<std::uint8_t>> SecureRandom::Bytes(std::size_t count) {
    std::vector<std::uint8_t> bytes(count);
    if (!Fill(bytes)) return std::nullopt;
    return bytes;
}

std::optional<std::uint32_t> SecureRandom::UniformIndex(std::uint32_t n) {
    static const Source system = [](std::span<std::uint8_t> bytes) { return Fill(bytes); };
    return UniformIndex(n, system);
}

std::optional<std::uint32_t> SecureRandom::UniformIndex(std::uint32_t n, const Source& source) {
    if (n == 0 || !source) return std::nullopt;
    // 2^32 mod n draws at the top would favour the low indices.
    const std::uint64_t range = std::uint64_t{1} << 32;
    // For n = 10, 2^32 % 10 is 6, so limit is 4294967290 and the top six values are redrawn. When
    // n is a power of two the limit is 2^32 itself, which needs the 64-bit type.
    const std::uint64_t limit = range - range % n;
    for (int attempt = 0; attempt < 1000; ++attempt) {
        std::array<std::uint8_t, 4> bytes{};
        if (!source(bytes)) return std::nullopt;
        const std::uint64_t value = std::uint64_t{bytes[0]} << 24 | std::uint64_t{bytes[1]} << 16 |
                                    std::uint64_t{bytes[2]} << 8 | std::uint64_t{bytes[3]};
        if (value < limit) return static_cast<std::uint32_t>(value % n);
    }
    return std::nullopt;
}

}  // namespace engine
