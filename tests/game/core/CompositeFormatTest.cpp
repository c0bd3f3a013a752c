#include "game/core/CompositeFormat.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine/device/CultureInfo.h"

namespace LocalApplication {
namespace {

using Args = std::vector<CompositeFormat::Argument>;

class CompositeFormatTest : public ::testing::Test {
protected:
    void SetUp() override { engine::CultureInfo::SetCurrentCulture(engine::CultureInfo("en-US")); }
    void TearDown() override { engine::CultureInfo::SetCurrentCulture(engine::CultureInfo("en-US")); }
};

// Texts come from tables that may be damaged or forged: a width or precision
// no text needs is a malformed placeholder, shown as written, never a huge
// allocation or a crash.
TEST_F(CompositeFormatTest, OversizedWidthsAndPrecisionsLeaveTheTextUnformatted) {
    const Args one{std::int64_t{7}};
    for (const char* format : {"a{0,2000000000}b", "{0,-2147483648}", "{0,301}", "{0,-301}",
                               "{0,99999999999}", "{0:D2000000000}", "{0:D301}", "{0:D99999999999}",
                               "{0:N1000}", "x {0:F400} y"}) {
        EXPECT_EQ(CompositeFormat::Format(format, one), format);
    }
}

TEST_F(CompositeFormatTest, WidthsAndPrecisionsUpToTheCapFormat) {
    const Args one{std::int64_t{-42}};
    EXPECT_EQ(CompositeFormat::Format("{0,300}", one), std::string(297, ' ') + "-42");
    EXPECT_EQ(CompositeFormat::Format("{0,-5}|", one), "-42  |");
    EXPECT_EQ(CompositeFormat::Format("{0:D300}", one), "-" + std::string(298, '0') + "42");
    EXPECT_EQ(CompositeFormat::Format("{0:D5}", one), "-00042");
}

// Padding counts characters as the text shows them: each ill-formed
// sequence is one U+FFFD, however many bytes it has.
TEST_F(CompositeFormatTest, WidthsCountCharactersNotBytes) {
    struct Case {
        std::string argument;
        std::string padded;
    };
    const Case cases[] = {
        {"\xE3\x81\x82", "   \xE3\x81\x82"},          // one character of three bytes
        {"\xF0\x9F\x8C\xB8", "   \xF0\x9F\x8C\xB8"},  // one of four
        {"\x80\x80", "  \x80\x80"},                 // two stray continuation bytes
        {"\xC0\xAF", "  \xC0\xAF"},                 // an overlong form: two
        {"\xE3\x81", "   \xE3\x81"},                // a cut sequence: one
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CompositeFormat::Format("{0,4}", Args{c.argument}), c.padded) << c.padded.size();
    }
}

TEST_F(CompositeFormatTest, IntegersAtTheEndsOfTheirRangeStayExact) {
    const std::int64_t lowest = std::numeric_limits<std::int64_t>::min();
    const std::int64_t highest = std::numeric_limits<std::int64_t>::max();
    const Args ends{lowest, highest};
    EXPECT_EQ(CompositeFormat::Format("{0} {1}", ends), "-9223372036854775808 9223372036854775807");
    EXPECT_EQ(CompositeFormat::Format("{0:D} {1:D20}", ends), "-9223372036854775808 09223372036854775807");
    EXPECT_EQ(CompositeFormat::Format("{0}", Args{std::int64_t{9007199254740993}}), "9007199254740993");
}

TEST_F(CompositeFormatTest, FixedPointShowsLargeNumbersWhole) {
    const std::string formatted = CompositeFormat::Format("{0:F2}", Args{1e300});
    ASSERT_EQ(formatted.size(), 304u);  // 301 digits, the point, 2 decimals
    EXPECT_EQ(formatted.substr(0, 2), "10");
    EXPECT_EQ(formatted.substr(301), ".00");
}

}  // namespace
}  // namespace LocalApplication
