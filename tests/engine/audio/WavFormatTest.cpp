/*
 * Checks the WAV writer in two ways: byte by byte against a header written out by hand, and by
 * giving its output to two independent readers, AudioClip and SDL. Both readers must agree with
 * the format that went in on channels and rate, which catches a header that is consistent only
 * with our own reader.
 */
#include "engine/audio/WavFormat.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {
namespace {

// Reads a little-endian number. The top byte is cast first, since shifting it by 24 as an int
// could run into the sign bit.
std::uint32_t Read32(const std::vector<std::uint8_t>& b, std::size_t at) {
    return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}

TEST(WavFormatTest, Pcm16WritesTheHeaderAndLittleEndianSamples) {
    const std::vector<std::int16_t> samples = {0, -2, 0x1234};
    const auto b = WavFormat::Pcm16(samples, 22050);
    // Three samples make 6 data bytes, so the size field is 36 + 6 = 42. 22050 is 0x5622 and is
    // stored low byte first; -2 becomes fe ff.
    const std::vector<std::uint8_t> expected = {
        'R', 'I', 'F', 'F', 42, 0, 0, 0, 'W', 'A', 'V', 'E',                // 36 + data
        'f', 'm', 't', ' ', 16, 0, 0, 0, 1, 0, 1, 0,                        // PCM, mono
        0x22, 0x56, 0, 0, 0x44, 0xac, 0, 0, 2, 0, 16, 0,                    // 22050 Hz, bytes/s, align, bits
        'd', 'a', 't', 'a', 6, 0, 0, 0, 0, 0, 0xfe, 0xff, 0x34, 0x12};
    EXPECT_EQ(b, expected);
}

// What we write, both readers take: ours (clip length) and SDL's (what the
// mixer plays), including an odd data chunk with its pad byte.
TEST(WavFormatTest, BothReadersTakeWhatIsWritten) {
    struct Case {
        WavFormat format;
        std::size_t dataBytes;
        int samples;
    };
    const Case cases[] = {
        {{WavFormat::kPcm, 1, 22050, 16}, 4410, 2205},
        {{WavFormat::kPcm, 2, 10000, 16}, 8000, 2000},
        {{WavFormat::kPcm, 1, 8000, 8}, 801, 801},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.format.channels << " channels, " << c.format.bitsPerSample << " bits, "
                                        << c.dataBytes << " bytes");
        const auto bytes = c.format.Encode(std::vector<std::uint8_t>(c.dataBytes, 0x80));
        // The row with 801 data bytes needs a pad byte: 44 + 801 + 1 = 846, and the size field
        // counts it, giving 838.
        EXPECT_EQ(bytes.size() % 2, 0u);
        EXPECT_EQ(Read32(bytes, 4), bytes.size() - 8);

        const auto clip = AudioClip::FromWav("clip", bytes);
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->channels(), c.format.channels);
        EXPECT_EQ(clip->frequency(), static_cast<int>(c.format.sampleRate));
        EXPECT_EQ(clip->samples(), c.samples);

        SDL_AudioSpec loaded;
        Uint8* data = nullptr;
        Uint32 length = 0;
        // SDL reads straight from bytes, which must stay alive until the load is done. The 1 in
        // the next call makes SDL close rw itself, even on failure.
        SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
        ASSERT_NE(SDL_LoadWAV_RW(rw, 1, &loaded, &data, &length), nullptr) << SDL_GetError();
        // The pad byte is not part of the sound, so 801 comes back as 801.
        EXPECT_EQ(length, c.dataBytes);
        EXPECT_EQ(loaded.channels, c.format.channels);
        EXPECT_EQ(loaded.freq, static_cast<int>(c.format.sampleRate));
        SDL_FreeWAV(data);
    }
}

}  // namespace
}  // namespace engine
