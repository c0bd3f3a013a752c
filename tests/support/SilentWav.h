#pragma once
// Mono WAV bytes of silence for audio tests; encoding and bits other than
// PCM 16 give files the clip reader must refuse.
#include <cstdint>
#include <vector>

#include "engine/audio/WavFormat.h"

namespace testsupport {

inline std::vector<std::uint8_t> SilentWav(std::uint32_t samples, std::uint32_t rate = 8000,
                                           std::uint16_t encoding = engine::WavFormat::kPcm,
                                           std::uint16_t bits = 16) {
    const std::vector<std::uint8_t> silence(static_cast<std::size_t>(samples) * bits / 8, 0);
    return engine::WavFormat{encoding, 1, rate, bits}.Encode(silence);
}

}  // namespace testsupport
