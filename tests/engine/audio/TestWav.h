/*
 * Builds a mono WAV file in memory, a 44-byte header followed by zeroed sample data, with format
 * and bit depth open to choice so that tests can also make files a reader should refuse.
 */
#pragma once
// Silent PCM WAV bytes for audio tests.
#include <cstdint>
#include <vector>

namespace engine::test {

inline std::vector<std::uint8_t> SilentWav(std::uint32_t samples, std::uint32_t rate = 8000, std::uint16_t format = 1,
                                           std::uint16_t bits = 16) {
    std::vector<std::uint8_t> b;
    auto put32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    };
    // Writes four little-endian bytes and cuts off the upper two.
    auto put16 = [&](std::uint16_t v) { put32(v), b.resize(b.size() - 2); };
    auto tag = [&](const char* t) {
        for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(t[i]));
    };
    const std::uint32_t size = samples * bits / 8;
    // 36 is the header after the size field: 44 bytes less the first 8.
    tag("RIFF"), put32(36 + size), tag("WAVE"), tag("fmt "), put32(16), put16(format), put16(1), put32(rate),
        put32(rate * bits / 8), put16(static_cast<std::uint16_t>(bits / 8)), put16(bits), tag("data"), put32(size);
    b.resize(b.size() + size, 0);
    return b;
}

}  // namespace engine::test
