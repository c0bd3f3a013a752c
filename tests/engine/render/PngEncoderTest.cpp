/*
 * Checks the PNG encoder by decoding its output again and comparing pixels, and by passing
 * dimensions that disagree with the buffer, for which the result must be empty.
 */
#include "engine/render/PngEncoder.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/render/ImageDecoder.h"

using namespace engine;

namespace {

TEST(PngEncoderTest, PaddedRowsEncodeWithoutTheirPadding) {
    // Two RGB rows of two pixels, each row padded to 8 bytes with 0xEE.
    const std::vector<std::uint8_t> rows = {10, 20, 30, 40, 50, 60, 0xEE, 0xEE, 70, 80, 90, 100, 110, 120, 0xEE, 0xEE};
    const auto image = ImageDecoder::Decode(PngEncoder::Encode(2, 2, 3, rows, 8));
    ASSERT_TRUE(image);
    // Encode takes the top row first while decoded pixels start at the bottom, so 70, 80, 90
    // leads; RGB comes back with alpha 255.
    const std::vector<Color32> expected = {Color32(70, 80, 90, 255), Color32(100, 110, 120, 255),
                                           Color32(10, 20, 30, 255), Color32(40, 50, 60, 255)};
    EXPECT_EQ(image->pixels, expected);
}

TEST(PngEncoderTest, SizesTheBufferDoesNotHoldGiveNothing) {
    const std::vector<std::uint8_t> rows(2 * 2 * 4, 0);
    struct Case {
        const char* what;
        int width, height, channels, stride;
        std::size_t bytes;
    };
    // The buffer holds 16 bytes, two rows of 2 * 4. A stride of 9 puts the second row at bytes 9
    // to 16, one past the last index.
    const Case cases[] = {
        {"no width", 0, 2, 4, 8, rows.size()},
        {"two channels", 2, 2, 2, 8, rows.size()},
        {"a stride shorter than a row", 2, 2, 4, 7, rows.size()},
        {"rows cut short", 2, 2, 4, 8, rows.size() - 1},
        {"a stride running past the end", 2, 2, 4, 9, rows.size()},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(PngEncoder::Encode(c.width, c.height, c.channels, std::span(rows).first(c.bytes), c.stride).empty())
            << c.what;
    }
}

}  // namespace
