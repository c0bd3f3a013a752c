#include "engine/assets/PngDecoder.h"

#include <climits>
#include <vector>

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#include <stb_image.h>

namespace engine {

std::shared_ptr<Texture2D> PngDecoder::Decode(std::span<const std::uint8_t> bytes) {
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(INT_MAX)) return nullptr;
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const int length = static_cast<int>(bytes.size());
    int w = 0;
    int h = 0;
    int channels = 0;
    if (!stbi_info_from_memory(data, length, &w, &h, &channels) || w < 1 || h < 1 || w > kMaxSide ||
        h > kMaxSide) {
        return nullptr;
    }
    stbi_uc* pixels = stbi_load_from_memory(data, length, &w, &h, &channels, 4);
    if (pixels == nullptr) return nullptr;
    // stb gives rows top first; textures keep the bottom row first.
    std::vector<Color32> rows(static_cast<std::size_t>(w) * h);
    for (int y = 0; y < h; ++y) {
        const stbi_uc* src = pixels + static_cast<std::size_t>(h - 1 - y) * w * 4;
        Color32* dst = rows.data() + static_cast<std::size_t>(y) * w;
        for (int x = 0; x < w; ++x) dst[x] = Color32(src[4 * x], src[4 * x + 1], src[4 * x + 2], src[4 * x + 3]);
    }
    stbi_image_free(pixels);
    auto texture = std::make_shared<Texture2D>(w, h, TextureFormat::RGBA32);
    texture->SetPixels32(rows);
    return texture;
}

}  // namespace engine
