#pragma once
// PNG bytes of bundle assets to a texture, through the capped ImageDecoder.
// Safe to call on any thread (no SDL involved).
#include <cstdint>
#include <memory>
#include <span>

#include "engine/render/ImageDecoder.h"
#include "engine/render/Texture2D.h"

namespace engine {

class PngDecoder {
public:
    // An RGBA32 texture, or null for bytes that are no decodable PNG.
    static std::shared_ptr<Texture2D> Decode(std::span<const std::uint8_t> bytes);
};

}  // namespace engine
