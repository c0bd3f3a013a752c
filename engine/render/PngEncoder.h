#pragma once
// The one PNG writer: pixel rows to PNG bytes (textures, screenshots,
// photos). Safe on any thread.
#include <cstdint>
#include <span>
#include <vector>

namespace engine {

class PngEncoder {
public:
    // rows holds height rows of width pixels, top row first, each pixel
    // channels bytes (3: RGB, 4: RGBA), rows stride bytes apart. Empty for
    // a size or a buffer that does not fit together.
    static std::vector<std::uint8_t> Encode(int width, int height, int channels, std::span<const std::uint8_t> rows,
                                            int stride);
};

}  // namespace engine
