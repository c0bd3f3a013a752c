/*
 * Checks how loosely typed JSON settings become integers, texts and comma-separated pieces. A
 * value that can't be used gives nullopt, so it stays distinct from a real 0 or an empty text. The
 * two integer readers differ on purpose in the rows: ReadConfigInt refuses blanks around a number,
 * ParseDecimalPiece skips them.
 */
#include "game/menu/adverts/AdConfigValues.h"

#include <gtest/gtest.h>

namespace LocalApplication {
namespace {

using nlohmann::json;

// The rows sit on both sides of the 32-bit limits. The largest unsigned 64-bit value is there
// because it would turn into -1 if it were read as signed. The lowest int is written as
// -2147483647 - 1 because 2147483648 itself doesn't fit an int.
TEST(AdConfigValuesTest, IntegersTakeNumbersOrDecimalStringsWithin32Bits) {
    const std::pair<json, std::optional<std::int32_t>> cases[] = {
        {json(5), 5},
        {json(-7), -7},
        {json("12"), 12},
        {json("-3"), -3},
        {json("+4"), 4},
        {json(2147483647), 2147483647},
        {json(-2147483648LL), -2147483647 - 1},
        {json(2147483648LL), std::nullopt},
        {json(18446744073709551615ULL), std::nullopt},
        {json("2147483648"), std::nullopt},
        {json(" 5"), std::nullopt},
        {json("5x"), std::nullopt},
        {json("+-5"), std::nullopt},
        {json(""), std::nullopt},
        {json(2.5), std::nullopt},
        {json(true), std::nullopt},
        {json(nullptr), std::nullopt},
        {json::array({1}), std::nullopt},
    };
    for (const auto& [value, expected] : cases) EXPECT_EQ(ReadConfigInt(value), expected) << value.dump();
}

TEST(AdConfigValuesTest, TextsTakeStringsOrNumbersAsText) {
    EXPECT_EQ(ReadConfigText(json("a,b")), "a,b");
    EXPECT_EQ(ReadConfigText(json(110)), "110");
    EXPECT_EQ(ReadConfigText(json(-4)), "-4");
    EXPECT_EQ(ReadConfigText(json(true)), std::nullopt);
    EXPECT_EQ(ReadConfigText(json::object()), std::nullopt);
    EXPECT_EQ(ReadConfigText(json(nullptr)), std::nullopt);
}

// A leading zero doesn't mean octal: "0110" gives 110, not 72.
TEST(AdConfigValuesTest, EventPiecesAllowBlanksAndASign) {
    const std::pair<const char*, std::optional<std::int32_t>> cases[] = {
        {"0110", 110}, {" 5 ", 5}, {"\t-2", -2}, {"+3", 3}, {"x", std::nullopt},
        {"", std::nullopt}, {"1 2", std::nullopt}, {"99999999999", std::nullopt},
    };
    for (const auto& [piece, expected] : cases) EXPECT_EQ(ParseDecimalPiece(piece), expected) << piece;
}

// The number of pieces is the number of commas plus one, so the three commas in "a,,b," give four
// pieces, two of them empty.
TEST(AdConfigValuesTest, EveryCommaSplits) {
    EXPECT_EQ(SplitAtCommas("a,,b,"), (std::vector<std::string_view>{"a", "", "b", ""}));
    EXPECT_EQ(SplitAtCommas("a"), (std::vector<std::string_view>{"a"}));
}

}  // namespace
}  // namespace LocalApplication
