/*
 * Decodes small PNG files assembled by helpers and checks the pixels, then feeds PngDecoder files
 * it must refuse with a null texture.
 */
#include "engine/assets/PngDecoder.h"

#include <gtest/gtest.h>

#include "engine/render/PngBytes.h"

namespace engine {
namespace {

using namespace engine::testing;

TEST(PngDecoderTest, BundlePicturesGoThroughTheCappedDecoder) {
    const std::uint8_t teal[4] = {0, 128, 128, 255};
    const auto rows = ZlibStored(SolidRows(3, 2, teal));
    const auto texture = PngDecoder::Decode(Png(3, 2, {rows}));
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->width(), 3);
    EXPECT_EQ(texture->format(), TextureFormat::RGBA32);
    // Index 5 is the last of the 3 x 2 pixels, so both rows were decoded.
    EXPECT_EQ(texture->pixels()[5], Color32(0, 128, 128, 255));

    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
    };
    // The oversized header promises 400 million pixels, about 1.6 GB at four bytes each, with data
    // for only six.
    const Case refused[] = {
        {"an empty IDAT", Png(3, 2, {{}, rows})},
        {"16 MiB inflated behind a 1 x 1 header", Png(1, 1, {ZlibZeros(16u << 20)})},
        {"20000 x 20000", Png(20000, 20000, {rows})},
        {"a JPEG signature", {0xFF, 0xD8, 0xFF, 0xE0, 0, 16, 'J', 'F', 'I', 'F', 0}},
    };
    for (const Case& c : refused) EXPECT_EQ(PngDecoder::Decode(c.bytes), nullptr) << c.what;
}

}  // namespace
}  // namespace engine
