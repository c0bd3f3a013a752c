/*
 * Checks that size, channels and buffer agree, then has stb write the PNG through a callback that
 * appends to a vector; refused input or an stb failure gives an empty result.
 */
#include "engine/render/PngEncoder.h"

#include <climits>
#include <cstddef>

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#include <stb_image_write.h>

namespace engine {

std::vector<std::uint8_t> PngEncoder::Encode(int width, int height, int channels, std::span<const std::uint8_t> rows,
                                             int stride) {
    if (width < 1 || height < 1 || (channels != 3 && channels != 4)) return {};
    const std::size_t rowBytes = static_cast<std::size_t>(width) * static_cast<std::size_t>(channels);
    if (stride < 0 || static_cast<std::size_t>(stride) < rowBytes) return {};
    // The last row needs no padding after it: width 2, 3 channels, stride 8 and height 3 need 8 *
    // 2 + 6 = 22 bytes, not 24.
    if (rows.size() < static_cast<std::size_t>(stride) * (static_cast<std::size_t>(height) - 1) + rowBytes) return {};
    // stb counts the filtered picture in an int.
    if ((rowBytes + 1) * static_cast<std::size_t>(height) > static_cast<std::size_t>(INT_MAX) / 2) return {};
    std::vector<std::uint8_t> out;
    // Captures nothing, so it converts to the plain function pointer stb takes; the vector travels
    // through context.
    const auto append = [](void* context, void* data, int size) {
        auto& bytes = *static_cast<std::vector<std::uint8_t>*>(context);
        const auto* piece = static_cast<const std::uint8_t*>(data);
        bytes.insert(bytes.end(), piece, piece + size);
    };
    if (!stbi_write_png_to_func(append, &out, width, height, channels, rows.data(), stride)) return {};
    return out;
}

}  // namespace engine
