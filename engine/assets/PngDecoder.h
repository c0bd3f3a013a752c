#pragma once
// PNG bytes to a texture, safe to call on any thread (no SDL involved).
#include <cstdint>
#include <memory>
#include <span>

#include "engine/render/Texture2D.h"

namespace engine {

class PngDecoder {
public:
    // Pictures larger than this on either side are refused.
    static constexpr int kMaxSide = 8192;

    // An RGBA32 texture, or null for bytes that are no decodable PNG.
    static std::shared_ptr<Texture2D> Decode(std::span<const std::uint8_t> bytes);
};

}  // namespace engine
