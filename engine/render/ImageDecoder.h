#pragma once
// The one way in for picture bytes from outside (bundles, photo files,
// downloads): PNG or JPEG to RGBA pixels, within fixed limits. The size the
// header declares is checked before anything is decoded, and the decoder's
// own allocations are held to what a picture of that size needs, so forged
// bytes are refused without taking memory. PNG goes through stb_image, JPEG
// through libjpeg (SDL_image). Safe on any thread (no video subsystem).
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Color32.h"

namespace engine {

struct DecodedImage {
    int width = 0;
    int height = 0;
    // Row by row from the bottom row up, as textures keep them.
    std::vector<Color32> pixels;
};

class ImageDecoder {
public:
    // Pictures longer than this on either side are refused.
    static constexpr int kMaxSide = 8192;
    // Pictures with more pixels than this (64 MiB as RGBA) are refused.
    static constexpr std::int64_t kMaxPixels = 4096LL * 4096LL;
    // Encoded pictures longer than this are refused unread.
    static constexpr std::size_t kMaxEncodedBytes = 64u * 1024u * 1024u;

    enum class Format { Unknown, Png, Jpeg };

    // What the leading bytes say the picture is.
    static Format Sniff(std::span<const std::uint8_t> bytes);
    // The pixels, or nothing for bytes that are not a whole PNG or JPEG
    // within the limits.
    static std::optional<DecodedImage> Decode(std::span<const std::uint8_t> bytes);
};

}  // namespace engine
