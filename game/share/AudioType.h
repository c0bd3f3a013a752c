#pragma once
#include <cstdint>

namespace LocalApplication {

// The audio format a download is asked for, with the platform's values.
// The desktop's decoder tells the format from the bytes and reads PCM WAV.
enum class AudioType : std::int32_t {
    UNKNOWN = 0,
    AIFF = 2,
    MPEG = 13,
    OGGVORBIS = 14,
    WAV = 20,
};

}  // namespace LocalApplication
