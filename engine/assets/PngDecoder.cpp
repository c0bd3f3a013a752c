#include "engine/assets/PngDecoder.h"

namespace engine {

std::shared_ptr<Texture2D> PngDecoder::Decode(std::span<const std::uint8_t> bytes) {
    // Bundles store their pictures as PNG only.
    if (ImageDecoder::Sniff(bytes) != ImageDecoder::Format::Png) return nullptr;
    auto texture = std::make_shared<Texture2D>(1, 1, TextureFormat::RGBA32);
    if (!texture->LoadImage(bytes)) return nullptr;
    return texture;
}

}  // namespace engine
