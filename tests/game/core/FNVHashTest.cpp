/*
 * Pins the 32-bit and 64-bit text hashes to fixed numbers, then checks the localization key built
 * on them. A text is hashed by UTF-16 code unit and a byte vector by byte, so the two forms agree
 * for ASCII only. The key takes UTF-8, rewrites its line breaks and keeps both hashes, which is
 * why "abc" gives the same numbers in both groups: 0x1A47E90B is 440920331. Changing either hash
 * would break every key compared with a stored number.
 */
#include "game/core/FNVHash.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "game/core/LocalizationHash.h"

namespace LocalApplication {
namespace {

struct TextVector {
    std::u16string text;
    std::int32_t hash32;
    std::int64_t hash64;
};

TEST(FNVHashTest, HashesTextsOverUtf16CodeUnits) {
    const TextVector cases[] = {
        {u"", 0, 0},
        {u"abc", 440920331, -1792535898324117685LL},
        {u"\u3042", -953865339, -5813021989876074491LL},
        {u"日本語", 1409693518, -3934833499863001554LL},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FNVHash::Hash32(c.text), c.hash32);
        EXPECT_EQ(FNVHash::Hash64(c.text), c.hash64);
    }
}

// Each ASCII code unit has the value of its byte, so "abc" agrees. U+3042 is one step with the
// value 0x3042 as text, but two steps, 0x42 and then 0x30, as bytes.
TEST(FNVHashTest, ByteFormDiffersFromTextFormOutsideAscii) {
    const std::vector<std::uint8_t> abc = {'a', 'b', 'c'};
    EXPECT_EQ(FNVHash::Hash32(abc), FNVHash::Hash32(u"abc"));
    EXPECT_EQ(FNVHash::Hash64(abc), FNVHash::Hash64(u"abc"));

    // U+3042 as UTF-16LE bytes.
    const std::vector<std::uint8_t> a = {0x42, 0x30};
    EXPECT_NE(FNVHash::Hash32(a), FNVHash::Hash32(u"\u3042"));
    // Empty input gives 0 in both widths, not the usual FNV starting value.
    EXPECT_EQ(FNVHash::Hash32(std::vector<std::uint8_t>{}), 0);
    EXPECT_EQ(FNVHash::Hash64(std::vector<std::uint8_t>{}), 0);
}

TEST(FNVHashTest, SupplementaryCharacterFoldsBothSurrogates) {
    // U+1F338 lies 0xF338 above 0x10000: the upper ten bits, 0x3C, give 0xD83C and the lower ten,
    // 0x338, give 0xDF38.
    EXPECT_EQ(FNVHash::Hash32(u"\U0001F338"), FNVHash::Hash32(std::u16string{0xD83C, 0xDF38}));
}

TEST(LocalizationHashTest, HashesUtf8SourceTexts) {
    const LocalizationHash abc("abc");
    EXPECT_EQ(abc.longHash, static_cast<std::int64_t>(0xE71FA2190541574BULL));
    EXPECT_EQ(abc.intHash, 0x1A47E90B);
    const LocalizationHash nihongo("日本語");
    EXPECT_EQ(nihongo.longHash, -3934833499863001554LL);
    EXPECT_EQ(nihongo.intHash, 1409693518);
}

TEST(LocalizationHashTest, EmptyTextIsEmptyHash) {
    EXPECT_EQ(LocalizationHash(""), LocalizationHash::Empty());
    EXPECT_EQ(LocalizationHash::Empty(), std::string_view(""));
    EXPECT_EQ(LocalizationHash::Empty().GetHashCode(), 0);
}

TEST(LocalizationHashTest, EveryLineBreakBecomesBackslashN) {
    EXPECT_EQ(LocalizationHash("a\nb"), LocalizationHash("a\\nb"));
    EXPECT_EQ(LocalizationHash("a\r\nb"), LocalizationHash("a\\n\\nb"));
    EXPECT_EQ(LocalizationHash("a\rb"), LocalizationHash("a\\nb"));
}

// A text finds the key made from it whatever its line ends: the comparison
// rewrites CR and LF exactly as the key does.
TEST(LocalizationHashTest, ComparisonWithTextRewritesLineBreaksAsTheKeyDoes) {
    const LocalizationHash h("a\\nb");
    for (const char* same : {"a\nb", "a\rb", "a\\nb"}) {
        EXPECT_TRUE(h == std::string_view(same)) << same;
        EXPECT_TRUE(std::string_view(same) == h) << same;
    }
    EXPECT_TRUE(h != std::string_view("a\r\nb"));  // two breaks, as in the key
    EXPECT_TRUE(LocalizationHash("a\r\nb") == std::string_view("a\r\nb"));
    EXPECT_TRUE(h != std::string_view("x"));
}

TEST(LocalizationHashTest, HashCodeFoldsBothFields) {
    // The upper half 1 and the lower half 2 of the long hash fold to 3, and 3 ^ 4 is 7.
    const LocalizationHash h(0x0000000100000002LL, 4);
    EXPECT_EQ(h.GetHashCode(), (1 ^ 2) ^ 4);
    EXPECT_EQ(std::hash<LocalizationHash>{}(h), 7u);
}

}  // namespace
}  // namespace LocalApplication
