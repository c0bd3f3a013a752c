/*
 * Pins down the text helpers with small literal inputs: counting and rewriting line breaks,
 * joining path parts, cutting by UTF-16 units and writing bytes as hex. The last test covers the
 * conversion between UTF-8 and UTF-16 itself, including how many replacement characters malformed
 * input yields.
 */
#include "game/core/UtilText.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "game/core/Utf16.h"

namespace LocalApplication {
namespace {

TEST(UtilTextTest, CountsLinesAndBreaks) {
    struct Case {
        std::string_view text;
        int lines;
        int breaks;
    };
    // \r and \n count separately, so "a\r\nb" has two breaks with an empty line between them,
    // hence three lines.
    const Case cases[] = {
        {"", 0, 0}, {"a", 1, 0}, {"a\nb", 2, 1}, {"a\n", 2, 1},
        {"a\r\nb", 3, 2}, {"a\n\rb", 3, 2}, {"\r", 2, 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Util::CountLine(c.text), c.lines) << c.text;
        EXPECT_EQ(Util::CountNewLine(c.text), c.breaks) << c.text;
    }
}

TEST(UtilTextTest, NormalizesEachBreakOnItsOwn) {
    EXPECT_EQ(Util::NormalizeNewLine("a\r\nb", "\\n"), "a\\n\\nb");
    EXPECT_EQ(Util::NormalizeNewLine("plain", "\\n"), "plain");
    EXPECT_EQ(Util::NormalizeNewLine("a\rb\n", NewLineType::CRLF), "a\r\nb\r\n");
    EXPECT_EQ(Util::NormalizeNewLine("a\rb", NewLineType::Default), "a\nb");
}

TEST(UtilTextTest, CombinesPartsDroppingOneTrailingSeparator) {
    EXPECT_EQ(Util::CombinePaths({"a/", "b", "c"}), "a/b/c");
    // One slash of "a//" is dropped and the joining one put back, which leaves a//b rather than
    // a/b.
    EXPECT_EQ(Util::CombinePaths({"a//", "b"}), "a//b");
    EXPECT_EQ(Util::CombineUrls({"https://x.example/", "app/", "timestr"}),
              "https://x.example/app/timestr");
}

TEST(UtilTextTest, CutsTextsByUtf16Units) {
    EXPECT_EQ(Util::TruncateLongString("abcdef", 3), "abc");
    EXPECT_EQ(Util::TruncateLongString("ab", 3), "ab");
    EXPECT_EQ(Util::TruncateLongString("あいう", 2), "あい");
    // The flower is two units: a cut inside it falls before it.
    EXPECT_EQ(Util::TruncateLongString("a\U0001F338", 2), "a");
    EXPECT_EQ(Util::GetLast("abcdef", 2), "ef");
    EXPECT_EQ(Util::GetLast("ab", 5), "ab");
    // Three units in all; the last two would start with the flower's second half, so only b is
    // kept.
    EXPECT_EQ(Util::GetLast("\U0001F338b", 2), "b");
}

TEST(UtilTextTest, WritesBytesAsHex) {
    const std::vector<std::uint8_t> bytes = {1, 171};
    EXPECT_EQ(Util::ByteArrayToHexString(bytes, true), "01-AB");
    EXPECT_EQ(Util::ByteArrayToHexString(bytes, false), "01AB");
}

TEST(Utf16Test, RoundTripsAndReplacesMalformedInput) {
    EXPECT_EQ(Utf16::ToUtf8(Utf16::FromUtf8("aあ\U0001F338")), "aあ\U0001F338");
    // The literal is split because b is a hex digit and would otherwise extend the \xAF escape.
    EXPECT_EQ(Utf16::FromUtf8("a\xC0\xAF" "b"), u"a\uFFFD\uFFFDb");  // overlong '/'
    EXPECT_EQ(Utf16::FromUtf8("\xE3\x81"), u"\uFFFD");          // truncated
    EXPECT_EQ(Utf16::FromUtf8("\xED\xA0\x80"), u"\uFFFD\uFFFD\uFFFD");  // encoded surrogate
    EXPECT_EQ(Utf16::ToUtf8(std::u16string{0xD800, 'a'}), "\xEF\xBF\xBD" "a");
}

}  // namespace
}  // namespace LocalApplication
