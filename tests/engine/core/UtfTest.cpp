/*
 * Checks conversion between UTF-8, UTF-16 and code points in both directions. Well-formed text
 * must come back unchanged, and whatever cannot be decoded or encoded turns into U+FFFD instead of
 * stopping the conversion or being dropped.
 */
#include "engine/core/Utf.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

TEST(UtfTest, RoundTripsEveryPlane) {
    const std::string text = "a\xC3\xA9\xE3\x81\x82\xF0\x9F\x8C\xB8";  // a, é, あ, 🌸
    const std::u16string units = Utf::Utf8ToUtf16(text);
    // The flower is U+1F338 and needs a surrogate pair: less 0x10000 it is 0xF338, whose upper ten
    // bits 0x3C give 0xD83C and lower ten bits 0x338 give 0xDF38.
    EXPECT_EQ(units, (std::u16string{u'a', 0x00E9, 0x3042, 0xD83C, 0xDF38}));
    EXPECT_EQ(Utf::Utf16ToUtf8(units), text);
    EXPECT_EQ(Utf::Utf8ToCodePoints(text), (std::u32string{U'a', 0xE9, 0x3042, 0x1F338}));
    EXPECT_EQ(Utf::CodePointsToUtf8(Utf::Utf8ToCodePoints(text)), text);
}

// One U+FFFD per maximal ill-formed subsequence; the byte that breaks a
// sequence starts the next one.
TEST(UtfTest, IllFormedBytesBecomeOneReplacementPerMaximalSubpart) {
    struct Case {
        const char* what;
        std::string bytes;
        std::u32string points;
    };
    const char32_t R = Utf::kReplacement;
    // After E0 the next byte must be A0..BF, so E0 80 80 breaks at once and gives three marks,
    // while E3 81 is a valid start and gives one. Literals are split before letters such as "b",
    // which a hex escape would otherwise swallow as another digit.
    const Case cases[] = {
        {"overlong slash", "a\xC0\xAF" "b", {U'a', R, R, U'b'}},
        {"overlong three-byte", "\xE0\x80\x80", {R, R, R}},
        {"truncated three-byte", "\xE3\x81", {R}},
        {"truncated before ASCII", "\xE3\x81" "a", {R, U'a'}},
        {"truncated four-byte then text", "\xF0\x9F\x8C" "x", {R, U'x'}},
        {"encoded surrogate", "\xED\xA0\x80", {R, R, R}},
        {"above U+10FFFF", "\xF4\x90\x80\x80", {R, R, R, R}},
        {"never a lead", "\xF5\xFF\xC1", {R, R, R}},
        {"stray continuation", "\x80" "a", {R, U'a'}},
        {"lead interrupted by a lead", "\xC3\xE3\x81\x82", {R, 0x3042}},
        {"largest code point", "\xF4\x8F\xBF\xBF", {0x10FFFF}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Utf::Utf8ToCodePoints(c.bytes), c.points) << c.what;
        // The UTF-16 form agrees, so hashes and drawn text see the same text.
        std::u16string units;
        for (char32_t cp : c.points) Utf::AppendUtf16(units, cp);
        EXPECT_EQ(Utf::Utf8ToUtf16(c.bytes), units) << c.what;
    }
}

TEST(UtfTest, UnencodableValuesBecomeReplacements) {
    EXPECT_EQ(Utf::Utf16ToUtf8(std::u16string{0xD800, u'a'}), "\xEF\xBF\xBD" "a");       // lone high
    EXPECT_EQ(Utf::Utf16ToUtf8(std::u16string{u'a', 0xDC00}), "a\xEF\xBF\xBD");          // lone low
    // The first value lies just past the largest code point, 0x10FFFF, and the second is a
    // surrogate, which UTF-8 may not carry.
    EXPECT_EQ(Utf::CodePointsToUtf8(std::u32string{0x110000, 0xDFFF}), "\xEF\xBF\xBD\xEF\xBF\xBD");
}

}  // namespace
}  // namespace engine
