/*
 * Checks an envelope that cuts a payload into LZ4 blocks of at most 32,768 bytes and stores them
 * in a MessagePack array behind a list of their uncompressed lengths. Wrap's output is compared
 * with hand-written head bytes, then given to Unwrap, which must also take a single-block form and
 * plain MessagePack. Damaged input and payloads over the caller's cap must end in CodecError.
 */
#include <gtest/gtest.h>

#include "CodecTestBytes.h"
#include "engine/codec/CodecError.h"
#include "engine/codec/Lz4Block.h"
#include "engine/codec/Lz4BlockEnvelope.h"
#include "engine/codec/MsgPackWriter.h"

using engine::CodecError;
using engine::Lz4Block;
using engine::Lz4BlockEnvelope;

namespace {

constexpr std::size_t Unlimited = 16u * 1024 * 1024;

// The pattern repeats every 251 bytes, so it compresses well, yet a block put back at the wrong
// offset would show up.
std::vector<std::uint8_t> Payload(std::size_t size) {
    std::vector<std::uint8_t> payload(size);
    for (std::size_t i = 0; i < size; ++i) payload[i] = static_cast<std::uint8_t>(i * 7 % 251);
    return payload;
}

std::vector<std::uint8_t> Head(const std::vector<std::uint8_t>& bytes, std::size_t n) {
    return std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(n));
}

}  // namespace

TEST(Lz4BlockEnvelope, WritesTheLengthListAndBin32Blocks) {
    struct Case {
        std::size_t size;
        std::string head;
    };
    // For 37,768 bytes, 93 is an array of three: the ext 98 list holding 32768 and 5000, then two
    // bin32 blocks. An empty payload still gets one block, listed with length 0.
    for (const auto& [size, head] : std::vector<Case>{{100, "92 d4 62 64 c6"},
                                                      {20000, "92 c7 03 62 cd 4e 20 c6"},
                                                      {32768 + 5000, "93 c7 06 62 cd 80 00 cd 13 88 c6"},
                                                      {0, "92 d4 62 00 c6"}}) {
        const auto payload = Payload(size);
        const auto file = Lz4BlockEnvelope::Wrap(payload);
        const auto expected = HexBytes(head);
        ASSERT_EQ(Head(file, expected.size()), expected) << size;
        // The first block's compressed length, then its LZ4 data.
        const std::size_t at = expected.size();
        // A bin32 length is four bytes, high byte first.
        const std::size_t length = (std::size_t{file[at]} << 24) | (file[at + 1] << 16) | (file[at + 2] << 8) | file[at + 3];
        const auto block = std::vector<std::uint8_t>(file.begin() + at + 4, file.begin() + at + 4 + length);
        EXPECT_EQ(Lz4Block::Decompress(block, std::min<std::size_t>(size, 32768)),
                  Head(payload, std::min<std::size_t>(size, 32768)));
        EXPECT_EQ(Lz4BlockEnvelope::Unwrap(file, Unlimited), payload);
    }
}

TEST(Lz4BlockEnvelope, ReadsTheSingleBlockFormAndPlainMessagePack) {
    const auto payload = Payload(300);
    const auto block = Lz4Block::Compress(payload);
    engine::MsgPackWriter w;
    // The 3 is the size of the length written next: 300 takes the form cd 01 2c. A payload under
    // 256 bytes would need a smaller number here.
    w.WriteExtHeader(99, static_cast<std::uint32_t>(3 + block.size()));
    w.WriteUInt(payload.size());
    w.WriteRaw(block);
    EXPECT_EQ(Lz4BlockEnvelope::Unwrap(w.Bytes(), Unlimited), payload);

    // Also an array of two, but it starts with the integer 1 instead of an ext 98 list, so it must
    // come back unchanged.
    const auto plain = HexBytes("92 01 93 cd 03 e9 03 c3");
    EXPECT_EQ(Lz4BlockEnvelope::Unwrap(plain, Unlimited), plain);
}

TEST(Lz4BlockEnvelope, RejectsDamagedEnvelopes) {
    const auto good = Lz4BlockEnvelope::Wrap(Payload(100));
    auto wrongLength = good;
    wrongLength[3] = 0x63;  // lists 99 bytes for a block of 100
    auto garbage = good;
    // The head takes five bytes and the block length four, so the LZ4 data starts at index 9.
    for (std::size_t i = 9; i < garbage.size(); ++i) garbage[i] = 0xff;
    const auto tooLong = HexBytes("92 d5 62 cd 80 01 c6 00 00 00 01 00");     // a block above 32,768
    const auto shortList = HexBytes("93 d4 62 05 c6 00 00 00 01 00 c6 00 00 00 01 00");  // two blocks, one length
    for (const auto& file : {wrongLength, garbage, tooLong, shortList, Head(good, good.size() - 1)})
        EXPECT_THROW(Lz4BlockEnvelope::Unwrap(file, Unlimited), CodecError);
}

// 70,000 bytes make three blocks, each within the block limit, so only their sum can break the
// cap. A payload exactly at the cap passes. The last check starts with byte 0, which is no
// envelope, and shows that plain data is capped too.
TEST(Lz4BlockEnvelope, CapsTheTotalPayload) {
    const auto file = Lz4BlockEnvelope::Wrap(Payload(70000));
    EXPECT_THROW(Lz4BlockEnvelope::Unwrap(file, 64 * 1024), CodecError);
    EXPECT_NO_THROW(Lz4BlockEnvelope::Unwrap(file, 70000));
    EXPECT_THROW(Lz4BlockEnvelope::Unwrap(Payload(65537), 65536), CodecError);
}
