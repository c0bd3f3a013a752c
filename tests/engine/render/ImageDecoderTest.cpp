/*
 * Checks that PNG and JPEG bytes decode to rows of RGBA pixels, and that files are refused when
 * they claim too large a picture, are broken in structure or inflate far beyond their picture. The
 * inputs are made in memory: by the engine's own encoder, by stb's JPEG writer, and by byte-level
 * helpers where header and data must disagree. Each test of refusals also decodes a valid file
 * close to the refused ones, so a decoder that turned everything away would not pass.
 */
#include "engine/render/ImageDecoder.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <utility>
#include <vector>

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#include <stb_image_write.h>

#include "PngBytes.h"
#include "engine/render/PngEncoder.h"
#include "engine/render/Texture2D.h"

using namespace engine;
using namespace engine::testing;

namespace {

// The peak never falls during a process, so the difference of two readings shows only growth
// beyond the earlier peak. Linux gives ru_maxrss in KiB; other systems may use another unit.
long PeakResidentKiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// A baseline JPEG's header up to its frame: enough for the size to be read.
std::vector<std::uint8_t> JpegHeader(std::uint16_t width, std::uint16_t height) {
    // Height is written before width, each with its high byte first: 5000 is 0x1388 and becomes
    // 0x13, 0x88.
    return {0xFF, 0xD8, 0xFF, 0xC0, 0x00, 0x11, 0x08, static_cast<std::uint8_t>(height >> 8),
            static_cast<std::uint8_t>(height), static_cast<std::uint8_t>(width >> 8), static_cast<std::uint8_t>(width),
            0x03, 0x01, 0x11, 0x00, 0x02, 0x11, 0x01, 0x03, 0x11, 0x01};
}

// stb would write the sizes of 512 codes into its table of 257.
std::vector<std::uint8_t> HuffmanTableOf512Codes() {
    std::vector<std::uint8_t> jpeg = {0xFF, 0xD8, 0xFF, 0xC4, 0x02, 0x13, 0x00};
    // Sixteen code lengths with 32 codes each make the 512, and one value byte per code follows.
    jpeg.insert(jpeg.end(), 16, 32);
    jpeg.insert(jpeg.end(), 512, 0);
    return jpeg;
}

TEST(ImageDecoderTest, DecodesPngAndJpegBottomRowFirst) {
    // Top row red and green, bottom row blue and translucent white.
    const std::uint8_t rows[] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 128};
    // The last argument is the length of a row in bytes: 2 pixels of 4 channels.
    const auto png = PngEncoder::Encode(2, 2, 4, rows, 8);
    const auto image = ImageDecoder::Decode(png);
    ASSERT_TRUE(image);
    ASSERT_EQ(image->width, 2);
    ASSERT_EQ(image->height, 2);
    // Only the rows change places; within a row the pixels keep their order from left to right.
    const std::vector<Color32> expected = {Color32(0, 0, 255, 255), Color32(255, 255, 255, 128),
                                           Color32(255, 0, 0, 255), Color32(0, 255, 0, 255)};
    EXPECT_EQ(image->pixels, expected);

    std::vector<std::uint8_t> jpeg;
    const std::vector<std::uint8_t> grey(16 * 8 * 3, 100);
    ASSERT_TRUE(stbi_write_jpg_to_func(
        [](void* out, void* data, int size) {
            auto* bytes = static_cast<std::uint8_t*>(data);
            // The writer hands over its output in pieces, so each call appends to the vector
            // passed as context.
            static_cast<std::vector<std::uint8_t>*>(out)->insert(static_cast<std::vector<std::uint8_t>*>(out)->end(),
                                                                 bytes, bytes + size);
        },
        &jpeg, 16, 8, 3, grey.data(), 90));
    EXPECT_EQ(ImageDecoder::Sniff(jpeg), ImageDecoder::Format::Jpeg);
    const auto photo = ImageDecoder::Decode(jpeg);
    ASSERT_TRUE(photo);
    EXPECT_EQ(photo->width, 16);
    EXPECT_EQ(photo->height, 8);
    // JPEG is lossy, so even a flat grey may come back slightly off. It stores no alpha, and the
    // pixels are expected to be opaque.
    EXPECT_NEAR(photo->pixels[0].g, 100, 3);
    EXPECT_EQ(photo->pixels[0].a, 255);
}

TEST(ImageDecoderTest, OversizedPicturesAreRefusedFromTheirHeader) {
    const std::uint8_t black[4] = {0, 0, 0, 255};
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
    };
    // 4097 x 4096 is 16,781,312 pixels, a single column more than a 4096 square, and neither side
    // exceeds the side cap. Only the limit on the pixel count can refuse it.
    const Case cases[] = {
        // The file that once took 4.7 GB: a true header and one row of data.
        {"PNG 20000 x 20000", Png(20000, 20000, {ZlibStored(SolidRows(20000, 1, black))})},
        {"PNG wider than the side cap", Png(ImageDecoder::kMaxSide + 1, 1, {ZlibStored(SolidRows(8193, 1, black))})},
        {"PNG taller than the side cap", Png(1, ImageDecoder::kMaxSide + 1, {ZlibStored(SolidRows(1, 8193, black))})},
        {"PNG over the pixel cap", Png(4097, 4096, {ZlibStored(SolidRows(4097, 1, black))})},
        {"JPEG 60000 x 60000", JpegHeader(60000, 60000)},
        {"JPEG over the pixel cap", JpegHeader(5000, 5000)},
    };
    // Read after the cases are built, so their own bytes are part of the baseline. Decoding 20000
    // x 20000 at 4 bytes a pixel would add 1.6 GB, far past the 64 MiB allowed below.
    const long before = PeakResidentKiB();
    for (const Case& c : cases) {
        EXPECT_FALSE(ImageDecoder::Decode(c.bytes)) << c.what;
        // A failed load must leave the texture as it was, which its width of 3 shows.
        Texture2D texture(3, 2);
        EXPECT_FALSE(texture.LoadImage(c.bytes)) << c.what;
        EXPECT_EQ(texture.width(), 3) << c.what;
    }
    // Refused before any pixel memory was taken.
    EXPECT_LT(PeakResidentKiB() - before, 64 * 1024);

    // The side cap itself still decodes.
    const auto edge = ImageDecoder::Decode(Png(ImageDecoder::kMaxSide, 1, {ZlibStored(SolidRows(8192, 1, black))}));
    ASSERT_TRUE(edge);
    EXPECT_EQ(edge->width, ImageDecoder::kMaxSide);
}

TEST(ImageDecoderTest, MalformedStructureIsRefusedBeforeDecoding) {
    const std::uint8_t red[4] = {255, 0, 0, 255};
    const auto rows = ZlibStored(SolidRows(1, 1, red));
    // The undamaged file decodes, so the refusals below that reuse these rows come from the damage
    // done to it.
    ASSERT_TRUE(ImageDecoder::Decode(Png(1, 1, {rows})));

    auto cut = Png(1, 1, {rows});
    // An IEND chunk is 12 bytes: length, type and checksum of 4 each, with no data.
    cut.resize(cut.size() - 12);  // IEND gone
    auto overlong = Png(1, 1, {rows});
    // The signature takes 8 bytes and the IHDR chunk 25 (4 + 4 + 13 + 4), so byte 33 is the high
    // byte of the IDAT's length.
    overlong[33] = 0x7F;  // the IDAT claims 2 GB more than follow
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
    };
    const Case cases[] = {
        {"an empty IDAT first", Png(1, 1, {{}, rows})},
        {"an empty IDAT last", Png(1, 1, {rows, {}})},
        {"no IEND", cut},
        {"an IDAT longer than the file", overlong},
        {"a signature alone", {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'}},
        {"a JPEG Huffman table of 512 codes", HuffmanTableOf512Codes()},
        {"neither PNG nor JPEG", {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0, 0, 0}},
        {"nothing", {}},
    };
    for (const Case& c : cases) EXPECT_FALSE(ImageDecoder::Decode(c.bytes)) << c.what;
}

TEST(ImageDecoderTest, InflationBeyondThePictureIsRefused) {
    // 16 MiB of zeros behind a 1 x 1 header, in about 100 KiB.
    const auto bomb = Png(1, 1, {ZlibZeros(16u << 20)});
    // Confirms that the file itself is small, so what has to be caught is the size it inflates to.
    ASSERT_LT(bomb.size(), 200u * 1024u);
    EXPECT_FALSE(ImageDecoder::Decode(bomb));
    // Streams sized to their pictures decode, the costliest kind included
    // (16-bit samples, interlaced: stb's first guess of the stream is short).
    for (const auto [depth, interlaced] : {std::pair{8, false}, std::pair{16, false}, std::pair{16, true}}) {
        // RawLength sizes the stream to the picture: at 8 bits without interlacing a row is a
        // filter byte and 512 * 4 sample bytes, 2049 in all, times 512 rows.
        const auto fair = Png(512, 512, {ZlibZeros(RawLength(512, 512, depth, interlaced))},
                              static_cast<std::uint8_t>(depth), interlaced);
        const auto image = ImageDecoder::Decode(fair);
        ASSERT_TRUE(image) << depth << " bits, interlaced " << interlaced;
        // Zero bytes mean no filter on a row and zero in every channel, alpha included.
        EXPECT_EQ(image->pixels[0], Color32(0, 0, 0, 0));
    }
}

}  // namespace
