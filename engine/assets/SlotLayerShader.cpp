#include "engine/assets/SlotLayerShader.h"

#include <cstdint>
#include <vector>

#include "engine/render/RenderDevice.h"
#include "engine/render/Texture2D.h"

namespace engine {
namespace {

// Straight-alpha "over" of one pixel, in integers: the result's colour is
// the alpha-weighted mean of the layer and what its alpha leaves showing.
inline void Over(Color32& dst, const Color32& src) {
    const std::uint32_t sa = src.a;
    if (sa == 0) return;
    if (sa == 255 || dst.a == 0) {
        dst = src;
        return;
    }
    if (dst.a == 255) {
        // Over an opaque pixel (most of a skin) the weights sum to 255: a
        // rounded division by 255 without dividing.
        const std::uint32_t keep = 255u - sa;
        auto mix = [&](std::uint8_t s, std::uint8_t d) {
            const std::uint32_t x = s * sa + d * keep + 128u;
            return static_cast<std::uint8_t>((x + (x >> 8)) >> 8);
        };
        dst.r = mix(src.r, dst.r);
        dst.g = mix(src.g, dst.g);
        dst.b = mix(src.b, dst.b);
        return;
    }
    const std::uint32_t below = static_cast<std::uint32_t>(dst.a) * (255u - sa);  // weight of dst, x255
    const std::uint32_t above = sa * 255u;                                       // weight of src, x255
    const std::uint32_t total = above + below;
    auto mix = [&](std::uint8_t s, std::uint8_t d) {
        return static_cast<std::uint8_t>((s * above + d * below + total / 2) / total);
    };
    dst.r = mix(src.r, dst.r);
    dst.g = mix(src.g, dst.g);
    dst.b = mix(src.b, dst.b);
    dst.a = static_cast<std::uint8_t>((total + 127u) / 255u);
}

void DrawLayer(std::vector<Color32>& target, int width, int height, const Texture2D& layer) {
    const auto& src = layer.pixels();
    const int lw = layer.width(), lh = layer.height();
    if (lw == width && lh == height) {
        for (std::size_t i = 0; i < target.size(); ++i) Over(target[i], src[i]);
        return;
    }
    // Texel whose area holds the target pixel's centre.
    std::vector<int> columns(static_cast<std::size_t>(width));
    for (int x = 0; x < width; ++x) {
        columns[static_cast<std::size_t>(x)] =
            static_cast<int>((static_cast<std::int64_t>(x) * 2 + 1) * lw / (static_cast<std::int64_t>(width) * 2));
    }
    for (int y = 0; y < height; ++y) {
        const int ly = static_cast<int>((static_cast<std::int64_t>(y) * 2 + 1) * lh / (static_cast<std::int64_t>(height) * 2));
        const Color32* row = src.data() + static_cast<std::size_t>(ly) * lw;
        Color32* out = target.data() + static_cast<std::size_t>(y) * width;
        for (int x = 0; x < width; ++x) Over(out[x], row[columns[static_cast<std::size_t>(x)]]);
    }
}

}  // namespace

bool SlotLayerShader::Draw(const Material& material) {
    const int width = RenderDevice::targetWidth(), height = RenderDevice::targetHeight();
    // The CPU does the blending exactly (the software renderer's blend
    // darkens half-covered pixels over a transparent target), starting from
    // what the target holds.
    std::vector<Color32> pixels;
    if (!RenderDevice::ReadPixels(0, 0, width, height, pixels)) return false;
    for (const auto& slot : material.textureSlots()) {
        const auto* layer = dynamic_cast<const Texture2D*>(slot.texture.get());
        if (layer) DrawLayer(pixels, width, height, *layer);
    }
    return RenderDevice::WritePixels(0, 0, width, height, pixels);
}

}  // namespace engine
