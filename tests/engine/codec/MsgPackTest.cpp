/*
 * Checks the MessagePack writer against exact bytes and the reader against both good and hostile
 * input. Written numbers are read back, and End must then hold, which shows that the reader
 * consumed the whole value. Reader input sits in named variables that outlive the reader, so the
 * tests do not depend on whether it copies the bytes. Bad types, ranges, counts and nesting must
 * all raise CodecError.
 */
#include <gtest/gtest.h>

#include <limits>

#include "CodecTestBytes.h"
#include "engine/codec/CodecError.h"
#include "engine/codec/MsgPackReader.h"
#include "engine/codec/MsgPackWriter.h"

using engine::CodecError;
using engine::MsgPackReader;
using engine::MsgPackWriter;

// The cases sit on both sides of the points where the form changes. Non-negative values take the
// unsigned forms, so 128 is cc 80 and not a signed 16-bit value; -32 still fits in one byte, while
// -33 needs d0.
TEST(MsgPackWriter, IntegersTakeTheShortestForm) {
    const std::vector<std::pair<std::int64_t, std::string>> cases = {
        {0, "00"},
        {127, "7f"},
        {128, "cc 80"},
        {255, "cc ff"},
        {256, "cd 01 00"},
        {65535, "cd ff ff"},
        {65536, "ce 00 01 00 00"},
        {4294967296, "cf 00 00 00 01 00 00 00 00"},
        {-1, "ff"},
        {-32, "e0"},
        {-33, "d0 df"},
        {-128, "d0 80"},
        {-129, "d1 ff 7f"},
        {-32769, "d2 ff ff 7f ff"},
        {std::numeric_limits<std::int64_t>::min(), "d3 80 00 00 00 00 00 00 00"},
    };
    for (const auto& [value, hex] : cases) {
        MsgPackWriter w;
        w.WriteInt(value);
        EXPECT_EQ(w.Bytes(), HexBytes(hex)) << value;
        MsgPackReader r(w.Bytes());
        EXPECT_EQ(r.ReadInt64(), value);
        EXPECT_TRUE(r.End());
    }
}

// A double shrinks to 32 bits only if it converts back to the same value, which is why the
// read-back can be compared exactly. -2.0 stays a float and is not turned into an integer.
TEST(MsgPackWriter, NumbersTakeTheShortestExactFloatForm) {
    const std::vector<std::pair<double, std::string>> cases = {
        {1.5, "ca 3f c0 00 00"},
        {0.1, "cb 3f b9 99 99 99 99 99 9a"},  // not exact in 32 bits
        {1e300, "cb 7e 37 e4 3c 88 00 75 9c"},  // beyond the 32-bit range
        {-2.0, "ca c0 00 00 00"},
    };
    for (const auto& [value, hex] : cases) {
        MsgPackWriter w;
        w.WriteDouble(value);
        EXPECT_EQ(w.Bytes(), HexBytes(hex)) << value;
        MsgPackReader r(w.Bytes());
        EXPECT_EQ(r.ReadDouble(), value);
        EXPECT_TRUE(r.End());
    }
    // In order: the integer -33, which ReadDouble accepts, the string "a", and a 64-bit float cut
    // off after two of its eight bytes.
    const auto integerBytes = HexBytes("d0 df"), textBytes = HexBytes("a1 61"), cutBytes = HexBytes("cb 3f b9");
    MsgPackReader integer(integerBytes);
    EXPECT_EQ(integer.ReadDouble(), -33.0);
    MsgPackReader text(textBytes);
    EXPECT_THROW(text.ReadDouble(), CodecError);
    MsgPackReader cut(cutBytes);
    EXPECT_THROW(cut.ReadDouble(), CodecError);
}

TEST(MsgPackWriter, HeadersSwitchFormAtTheirLimits) {
    MsgPackWriter w;
    w.WriteString(std::string(31, 'a'));
    // A string of up to 31 bytes keeps its length in the first byte: 0xa0 + 31 = 0xbf. At 32 bytes
    // the length moves to a byte of its own, 0x20 after d9.
    EXPECT_EQ(w.Bytes()[0], 0xbf);
    MsgPackWriter w2;
    w2.WriteString(std::string(32, 'a'));
    EXPECT_EQ(std::vector<std::uint8_t>(w2.Bytes().begin(), w2.Bytes().begin() + 2), HexBytes("d9 20"));
    MsgPackWriter w3;
    w3.WriteArrayHeader(15);
    w3.WriteArrayHeader(16);
    w3.WriteMapHeader(15);
    w3.WriteMapHeader(70000);
    w3.WriteExtHeader(98, 1);
    w3.WriteExtHeader(98, 3);
    // Only headers are written, so they follow each other directly: 9f, dc 00 10, 8f, df 00 01 11
    // 70 (70000), d4 62 and c7 03 62. An ext of one byte has a fixed form without a length, while
    // three bytes need the ext8 form.
    EXPECT_EQ(w3.Bytes(), HexBytes("9f dc 00 10 8f df 00 01 11 70 d4 62 c7 03 62"));
}

// The value decides, not the width it was stored in: a 16-bit 5 fits a byte, but 256 does not. -1
// is refused for an unsigned member, and 2^64 - 1 for a signed 64-bit one, instead of wrapping.
TEST(MsgPackReader, IntegersAreCheckedAgainstTheMemberRange) {
    // uint32 form of 2^31 does not fit a signed 32-bit member.
    const auto bigBytes = HexBytes("ce 80 00 00 00");
    MsgPackReader big(bigBytes);
    EXPECT_THROW(big.ReadInt32(), CodecError);
    const auto wideBytes = HexBytes("d1 00 05");
    MsgPackReader wide(wideBytes);  // int16 form of 5 is accepted
    EXPECT_EQ(wide.ReadUInt8(), 5);
    const auto negativeBytes = HexBytes("ff");
    MsgPackReader negative(negativeBytes);
    EXPECT_THROW(negative.ReadUInt32(), CodecError);
    const auto byteBytes = HexBytes("cd 01 00");
    MsgPackReader byte(byteBytes);
    EXPECT_THROW(byte.ReadUInt8(), CodecError);
    const auto hugeBytes = HexBytes("cf ff ff ff ff ff ff ff ff");
    MsgPackReader huge(hugeBytes);
    EXPECT_THROW(huge.ReadInt64(), CodecError);
    const auto textBytes = HexBytes("a1 61");
    MsgPackReader text(textBytes);
    EXPECT_THROW(text.ReadInt32(), CodecError);
}

TEST(MsgPackReader, FlagsOnlyAsC2OrC3) {
    const auto okBytes = HexBytes("c2 c3");
    MsgPackReader ok(okBytes);
    EXPECT_FALSE(ok.ReadBool());
    EXPECT_TRUE(ok.ReadBool());
    const auto oneBytes = HexBytes("01");
    MsgPackReader one(oneBytes);
    EXPECT_THROW(one.ReadBool(), CodecError);
}

TEST(MsgPackReader, CountsLargerThanTheDataAreRejectedBeforeUse) {
    // Each header promises more than follows, such as a string of 2^32 - 1 bytes with one present,
    // or an array of two with one element. Skip has to compare the count with the bytes left and
    // not trust it.
    for (const auto* hex : {"dd ff ff ff ff 00", "df 7f ff ff ff 00 00", "db ff ff ff ff 61", "c6 00 10 00 00 00",
                            "c9 00 00 10 00 05 00", "92 01"}) {
        const auto bytes = HexBytes(hex);
        MsgPackReader r(bytes);
        EXPECT_THROW(r.Skip(), CodecError) << hex;
    }
}

TEST(MsgPackReader, NestingIsLimitedTo64Levels) {
    // 0x91 opens an array of one element, so each byte adds a level around the final 0. The
    // 100,000 levels must end in an exception and not use up the call stack.
    std::vector<std::uint8_t> ok(64, 0x91);
    ok.push_back(0x00);
    MsgPackReader fine(ok);
    EXPECT_NO_THROW(fine.Skip());
    EXPECT_TRUE(fine.End());

    std::vector<std::uint8_t> deep(100000, 0x91);
    deep.push_back(0x00);
    MsgPackReader tooDeep(deep);
    EXPECT_THROW(tooDeep.Skip(), CodecError);
}

TEST(MsgPackReader, SkipsEveryForm) {
    // Eight values come before the 7f: nil, true, a double, a float, a string, a bin, an ext and a
    // map with an array inside. Reading 127 afterwards proves that each Skip stopped exactly at
    // the end of its value.
    const auto bytes = HexBytes("c0 c3 cb 00 00 00 00 00 00 00 00 ca 00 00 00 00 a2 61 62 c4 01 ff d6 05 01 02 03 04 "
                                "82 01 91 02 03 c0 7f");
    MsgPackReader r(bytes);
    for (int i = 0; i < 8; ++i) r.Skip();
    EXPECT_EQ(r.ReadInt32(), 127);
    // MessagePack never assigns c1, so it has no length to skip by.
    const auto neverBytes = HexBytes("c1");
    MsgPackReader never(neverBytes);
    EXPECT_THROW(never.Skip(), CodecError);
}
