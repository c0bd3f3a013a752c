#pragma once
// The RIFF/WAVE layout of our sound clips: one 16-byte "fmt " chunk and one
// "data" chunk, little-endian, as AudioClip::FromWav reads them. Header-only
// so the sound tool writes the same bytes the tests build without linking
// the audio device.
#include <cstdint>
#include <span>
#include <vector>

namespace engine {

struct WavFormat {
    static constexpr std::uint16_t kPcm = 1;

    std::uint16_t encoding = kPcm;  // the format tag; the clip reader takes PCM only
    std::uint16_t channels = 1;
    std::uint32_t sampleRate = 22050;
    std::uint16_t bitsPerSample = 16;

    // A whole file around the given sample bytes. An odd data chunk gets the
    // pad byte RIFF asks for; the sizes in the headers count what is there.
    std::vector<std::uint8_t> Encode(std::span<const std::uint8_t> sampleBytes) const {
        std::vector<std::uint8_t> b;
        const auto dataSize = static_cast<std::uint32_t>(sampleBytes.size());
        const std::uint32_t pad = dataSize & 1u;
        b.reserve(44 + dataSize + pad);
        auto put32 = [&](std::uint32_t v) {
            for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
        };
        auto put16 = [&](std::uint16_t v) {
            b.push_back(static_cast<std::uint8_t>(v));
            b.push_back(static_cast<std::uint8_t>(v >> 8));
        };
        auto tag = [&](const char (&t)[5]) {
            for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(t[i]));
        };
        const auto blockAlign = static_cast<std::uint16_t>(channels * bitsPerSample / 8);
        tag("RIFF"), put32(36 + dataSize + pad), tag("WAVE");
        tag("fmt "), put32(16), put16(encoding), put16(channels), put32(sampleRate), put32(sampleRate * blockAlign),
            put16(blockAlign), put16(bitsPerSample);
        tag("data"), put32(dataSize);
        b.insert(b.end(), sampleBytes.begin(), sampleBytes.end());
        if (pad) b.push_back(0);
        return b;
    }

    // 16-bit PCM from samples (interleaved when there are two channels).
    static std::vector<std::uint8_t> Pcm16(std::span<const std::int16_t> samples, std::uint32_t sampleRate,
                                           std::uint16_t channels = 1) {
        std::vector<std::uint8_t> bytes;
        bytes.reserve(samples.size() * 2);
        for (const std::int16_t s : samples) {
            const auto u = static_cast<std::uint16_t>(s);
            bytes.push_back(static_cast<std::uint8_t>(u));
            bytes.push_back(static_cast<std::uint8_t>(u >> 8));
        }
        return WavFormat{kPcm, channels, sampleRate, 16}.Encode(bytes);
    }
};

}  // namespace engine
