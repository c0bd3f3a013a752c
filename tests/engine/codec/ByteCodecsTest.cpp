/*
 * Checks the byte codecs against known vectors and round trips, and checks that malformed input
 * gives no result at all instead of a partial one. The tests share no state and can run in any
 * order. Inputs are written as plain text or hex and turned into byte vectors, so whole results
 * can be compared at once.
 */
#include <gtest/gtest.h>

#include "CodecTestBytes.h"
#include "engine/codec/Aes128Cbc.h"
#include "engine/codec/Base64.h"
#include "engine/codec/Deflate.h"
#include "engine/codec/Guid.h"
#include "engine/codec/Md5.h"

using namespace engine;

namespace {

std::vector<std::uint8_t> Text(std::string_view text) { return {text.begin(), text.end()}; }

}  // namespace

TEST(Base64, EncodesAndDecodesTheRfcVectors) {
    // Lengths from zero to five cover each remainder modulo three, and so each amount of padding:
    // none, two signs or one.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}};
    for (const auto& [plain, encoded] : cases) {
        EXPECT_EQ(Base64::Encode(Text(plain)), encoded);
        EXPECT_EQ(Base64::Decode(encoded), Text(plain));
    }
    // In turn: a length that is not a multiple of four, a character outside the alphabet, a single
    // digit whose six bits cannot fill a byte, and a trailing newline, which is not skipped.
    for (const auto* bad : {"Zg=", "Zm9*", "Z===", "Zm9v\n"}) EXPECT_FALSE(Base64::Decode(bad)) << bad;
}

TEST(Base64, UrlSafeFormDropsPaddingAndAcceptsBothAlphabets) {
    // The first three bytes split into the six-bit values 62, 63, 62, 63, the two digits in which
    // the alphabets differ. The fourth byte leaves a remainder that needs padding.
    const auto bytes = HexBytes("fb ff bf 01");
    EXPECT_EQ(Base64::Encode(bytes), "+/+/AQ==");
    EXPECT_EQ(Base64::EncodeUrlSafe(bytes), "-_-_AQ");
    for (const auto* text : {"-_-_AQ", "-_-_AQ==", "+/+/AQ"}) EXPECT_EQ(Base64::DecodeUrlSafe(text), bytes) << text;
    EXPECT_FALSE(Base64::DecodeUrlSafe("-_-_A"));  // 4n + 1 characters
    EXPECT_FALSE(Base64::DecodeUrlSafe("-_*_AQ"));
}

TEST(Aes128Cbc, MatchesTheStandardVectorAndRoundTrips) {
    const auto key = HexBytes("2b7e151628aed2a6abf7158809cf4f3c");
    const auto iv = HexBytes("000102030405060708090a0b0c0d0e0f");
    const auto plain = HexBytes("6bc1bee22e409f96e93d7e117393172a");
    const auto cipher = Aes128Cbc::Encrypt(plain, key, iv);
    ASSERT_TRUE(cipher);
    ASSERT_EQ(cipher->size(), 32u);  // PKCS7 adds a whole block
    // Only the first block is compared, as the known vector has no padding. The padding block is
    // covered by the decryption below.
    EXPECT_EQ(std::vector<std::uint8_t>(cipher->begin(), cipher->begin() + 16),
              HexBytes("7649abac8119b246cee98e9b12e9197d"));
    EXPECT_EQ(Aes128Cbc::Decrypt(*cipher, key, iv), plain);
}

TEST(Aes128Cbc, FailuresGiveNothing) {
    const auto key = HexBytes("2b7e151628aed2a6abf7158809cf4f3c");
    const auto iv = HexBytes("000102030405060708090a0b0c0d0e0f");
    const auto cipher = *Aes128Cbc::Encrypt(Text("gift"), key, iv);
    EXPECT_FALSE(Aes128Cbc::Encrypt(Text("gift"), HexBytes("00"), iv));
    // Fifteen bytes are not a whole number of blocks.
    EXPECT_FALSE(Aes128Cbc::Decrypt(std::vector<std::uint8_t>(cipher.begin(), cipher.end() - 1), key, iv));
    // Key, IV and text are fixed, so this change breaks the padding on every run. CBC has no
    // integrity check of its own, and another change could happen to leave valid padding.
    auto tampered = cipher;
    tampered.back() ^= 0x01;  // breaks the padding of the last block
    EXPECT_FALSE(Aes128Cbc::Decrypt(tampered, key, iv));
}

TEST(Md5, KnownDigests) {
    const auto empty = Md5::Hash({});
    EXPECT_EQ(std::vector<std::uint8_t>(empty.begin(), empty.end()), HexBytes("d41d8cd98f00b204e9800998ecf8427e"));
    const auto abc = Md5::Hash(Text("abc"));
    EXPECT_EQ(std::vector<std::uint8_t>(abc.begin(), abc.end()), HexBytes("900150983cd24fb0d6963f7d28e17f72"));
}

TEST(Deflate, RoundTripsRawStreamsAndRejectsBadOnes) {
    // The pattern repeats every 13 bytes and runs well past Deflate's 32 KiB window.
    std::vector<std::uint8_t> data(100000);
    for (std::size_t i = 0; i < data.size(); ++i) data[i] = static_cast<std::uint8_t>(i % 13);
    const auto packed = Deflate::Compress(data);
    ASSERT_TRUE(packed);
    EXPECT_NE(packed->at(0), 0x78);  // no zlib header
    EXPECT_EQ(Deflate::Decompress(*packed), data);
    // A stream cut short is a failure, even though most of its output could be produced.
    EXPECT_FALSE(Deflate::Decompress(std::vector<std::uint8_t>(packed->begin(), packed->end() - 4)));
    // The second argument caps the output size: 99,999 bytes allowed for 100,000 gives no result,
    // not a shortened one.
    EXPECT_FALSE(Deflate::Decompress(*packed, data.size() - 1));
    // The lowest three bits of the first byte mark a final block of the reserved type 3, which no
    // valid stream uses.
    EXPECT_FALSE(Deflate::Decompress(HexBytes("ff ff ff ff")));
    // Empty data still packs into a real stream, and unpacking it gives an empty vector, which is
    // distinct from failure.
    EXPECT_EQ(Deflate::Decompress(*Deflate::Compress({})), std::vector<std::uint8_t>());
}

TEST(Guid, KeepsTheDotNetByteOrder) {
    const auto guid = Guid::Parse("00112233-4455-6677-8899-AABBCCDDEEFF");
    ASSERT_TRUE(guid);
    // The first three groups are stored with their lowest byte first, so 00112233 becomes 33 22 11
    // 00. The last two groups keep their written order.
    const auto& bytes = guid->ToByteArray();
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin(), bytes.end()),
              HexBytes("33 22 11 00 55 44 77 66 88 99 aa bb cc dd ee ff"));
    EXPECT_EQ(guid->ToString(), "00112233-4455-6677-8899-aabbccddeeff");
    // Empty, one digit short, a wrong separator, and a letter that is not hex.
    for (const auto* bad : {"", "00112233-4455-6677-8899-aabbccddeef", "00112233+4455-6677-8899-aabbccddeeff",
                            "0011223g-4455-6677-8899-aabbccddeeff"})
        EXPECT_FALSE(Guid::Parse(bad)) << bad;
    const auto fresh = Guid::NewGuid();
    // Index 14 is the first digit of the third group, after 8 + 1 + 4 + 1 characters; it holds the
    // version, 4 for random ones.
    EXPECT_EQ(fresh.ToString()[14], '4');
    EXPECT_NE(fresh, Guid::NewGuid());
}
