// Pictures from outside (photo files, bundle textures) go through one capped
// decoder: any bytes must decode within its limits or be refused, and what
// decoded must survive a PNG round trip unchanged.
#include <cstdint>
#include <span>

#include "FuzzSupport.h"
#include "engine/assets/PngDecoder.h"
#include "engine/render/ImageDecoder.h"
#include "engine/render/Texture2D.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using engine::ImageDecoder;
    const std::span<const std::uint8_t> bytes(data, size);
    const auto image = ImageDecoder::Decode(bytes);
    if (image) {
        if (image->width < 1 || image->height < 1 || image->width > ImageDecoder::kMaxSide ||
            image->height > ImageDecoder::kMaxSide ||
            static_cast<std::int64_t>(image->width) * image->height > ImageDecoder::kMaxPixels)
            fuzz::Fail("a picture beyond the limits decoded");
        if (image->pixels.size() != static_cast<std::size_t>(image->width) * image->height)
            fuzz::Fail("a picture decoded with the wrong number of pixels");
    }

    engine::Texture2D texture(2, 2);
    if (texture.LoadImage(bytes) != image.has_value()) fuzz::Fail("the texture and the decoder disagree");
    if (image && texture.pixels() != image->pixels) fuzz::Fail("the texture holds other pixels than decoded");
    if (image && image->pixels.size() <= 256 * 256) {
        engine::Texture2D back(1, 1);
        if (!back.LoadImage(texture.EncodeToPNG()) || back.pixels() != texture.pixels())
            fuzz::Fail("a decoded picture does not survive a PNG round trip");
    }
    engine::PngDecoder::Decode(bytes);
    return 0;
}
