/*
 * Checks the arithmetic helpers of Util: stepping within a range, modulo, bit flags, digits,
 * splitting and radix conversion, then scaling of time spans, vector extremes and the repair of
 * dates. The tests are tables or single calls with literal results and share no state. Many inputs
 * sit at INT_MIN, INT_MAX or LLONG_MIN, where plain int arithmetic would overflow.
 */
#include "game/core/UtilNumber.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

namespace LocalApplication {
namespace {

TEST(UtilNumberTest, WrappingSteps) {
    EXPECT_EQ(Util::Incr(3, 3), 0);
    EXPECT_EQ(Util::Incr(1, 3), 2);
    EXPECT_EQ(Util::Decr(0, 3), 3);
    EXPECT_EQ(Util::Incr(5, 1, 5, 1), 1);
    EXPECT_EQ(Util::Decr(1, 1, 5, 1), 5);
    // A step longer than the range still wraps: 2 is at offset 1 of the five values 1 to 5, (1 +
    // 7) % 5 = 3, and 1 + 3 = 4.
    EXPECT_EQ(Util::Incr(2, 1, 5, 7), 4);
    // A range whose max lies below its min of 0 has nothing to step through, and the result is 0.
    EXPECT_EQ(Util::Incr(0, -1), 0);
    EXPECT_EQ(Util::Decr(0, -1), 0);
    EXPECT_EQ(Util::Incr(INT_MAX, INT_MAX), 0);  // no overflow of max + 1
}

TEST(UtilNumberTest, SaturatingSteps) {
    EXPECT_EQ(Util::Inc(INT_MAX, 0, INT_MAX, 1), INT_MAX);
    EXPECT_EQ(Util::Inc(5, 5), 5);
    EXPECT_EQ(Util::Inc(-3, 10), 0);  // raised to min
    EXPECT_EQ(Util::Dec(0, 0), 0);
    EXPECT_EQ(Util::Dec(INT_MIN, INT_MIN, 0, 1), INT_MIN);
    EXPECT_EQ(Util::Dec(10, 0, 99, 4), 6);
    // Taking away INT_MIN adds 2147483648, so 3 becomes 2147483651 and is held at 99; negated as
    // an int, the step would overflow.
    EXPECT_EQ(Util::Dec(3, 0, 99, INT_MIN), 99);  // -addend computed wide
}

TEST(UtilNumberTest, ModIsNeverNegativeForPositiveDivisors) {
    struct Case {
        int x, m, mod;
    };
    // C++ % keeps the sign of the dividend: -25 % 24 is -1, and adding 24 gives 23. A divisor of 0
    // returns x itself. INT_MIN % -1 is undefined in C++, so the divisor -1 needs a path that does
    // not divide.
    const Case cases[] = {{-25, 24, 23}, {-1, 24, 23}, {24, 24, 0}, {7, 0, 7}, {7, -1, 0}, {INT_MIN, -1, 0}};
    for (const auto& c : cases) EXPECT_EQ(Util::Mod(c.x, c.m), c.mod) << c.x << " " << c.m;
    EXPECT_EQ(Util::Mod2(-25, 24), 23);
    EXPECT_FLOAT_EQ(Util::Mod(-0.5f, 24.0f), 23.5f);
}

TEST(UtilNumberTest, FlagsIgnoreNumbersOutsideTheWord) {
    // Bit 31 is the sign bit: setting it alone gives INT_MIN, and clearing it in -1 gives INT_MAX.
    EXPECT_EQ(Util::SetFlagOn(0, 31), INT_MIN);
    EXPECT_EQ(Util::SetFlagOn(5, 32), 5);
    EXPECT_EQ(Util::SetFlagOn(5, -1), 5);
    EXPECT_FALSE(Util::IsFlagOn(-1, 40));
    EXPECT_TRUE(Util::IsFlagOn(-1, 31));
    EXPECT_EQ(Util::SetFlagOff(-1, 31), INT_MAX);
    int flags = 0;
    Util::SetFlagOn(&flags, 3);
    Util::SetFlagOff(&flags, 0);
    EXPECT_EQ(flags, 8);
    // Bits 0 and 2 make 1 + 4 = 5; 40 is outside the word and is dropped.
    EXPECT_EQ(Util::CreateFlag({0, 2, 40}), 5);
    EXPECT_EQ(Util::NumberOfSetBits(-1), 32);
    EXPECT_EQ(Util::NumberOfZeroBits(5), 30);
}

TEST(UtilNumberTest, ZeroPaddedCountsDigitsAfterTheSign) {
    // The digit count is a minimum: 123 keeps its three digits when two are asked for.
    const struct { long long value; int digits; const char* text; } cases[] = {
        {5, 2, "05"}, {12, 2, "12"}, {123, 2, "123"}, {12, 4, "0012"}, {0, 2, "00"}, {-3, 2, "-03"},
    };
    for (const auto& c : cases) EXPECT_EQ(Util::ZeroPadded(c.value, c.digits), c.text) << c.value;
}

TEST(UtilNumberTest, Digits) {
    EXPECT_EQ(Util::CountDigits(0), 1);
    EXPECT_EQ(Util::CountDigits(-1234), 4);
    EXPECT_EQ(Util::CountDigits(INT_MIN), 10);
    // The lowest digit comes first. Zero gives no digits here although CountDigits counts one, and
    // each digit of a negative number keeps the sign.
    EXPECT_EQ(Util::EnumDigit(305), (std::vector<int>{5, 0, 3}));
    EXPECT_TRUE(Util::EnumDigit(0).empty());
    EXPECT_EQ(Util::EnumDigit(-12), (std::vector<int>{-2, -1}));
}

TEST(UtilNumberTest, SplitsQuantitiesByRatio) {
    EXPECT_EQ(Util::SplitQuantityByRatio(10, std::vector<int>{1, 1, 1}), (std::vector<int>{3, 3, 4}));
    EXPECT_EQ(Util::SplitQuantityByRatio(10, std::vector<int>{0, 0}), (std::vector<int>{5, 5}));
    EXPECT_EQ(Util::SplitQuantityByRatio(10, std::vector<int>{}), (std::vector<int>{10}));
    // Exact shares would be 5.25 and 1.75. The parts are whole and still add up to the quantity,
    // as 3 + 3 + 4 does above.
    EXPECT_EQ(Util::SplitQuantityByRatio(7, std::vector<int>{3, 1}), (std::vector<int>{5, 2}));
}

TEST(UtilNumberTest, RadixConversions) {
    struct Case {
        const char* text;
        int base;
        long long value;
    };
    // Bases outside 2 to 36 give 0. In base 8 the digits before a bad one count ("19" gives 1),
    // but in base 10 a bad character voids the whole text ("4x" gives 0), while spaces around the
    // number are accepted.
    const Case toDecimal[] = {
        {"-ff", 16, -255}, {"FF", 16, 255}, {"12", 37, 0}, {"12", 1, 0}, {"0", 2, 0},
        {"101", 2, 5},     {"z", 36, 35},   {"19", 8, 1},  // '9' is no octal digit
        {"42", 10, 42},    {" -42 ", 10, -42}, {"4x", 10, 0}, {"", 10, 0},
    };
    for (const auto& c : toDecimal) {
        EXPECT_EQ(Util::ConvertToDecimal(c.text, c.base), c.value) << c.text << " base " << c.base;
    }
    EXPECT_EQ(Util::ConvertFromDecimal(-255, 16), "-ff");
    EXPECT_EQ(Util::ConvertFromDecimal(0, 16), "0");
    EXPECT_EQ(Util::ConvertFromDecimal(5, 1), "");
    EXPECT_EQ(Util::ConvertFromDecimal(10, 10), "10");
    // A minus sign, a 1 and 63 zeros.
    EXPECT_EQ(Util::ConvertFromDecimal(LLONG_MIN, 2).size(), 65u);
    EXPECT_EQ(Util::ConvertRadix("ff", 16, 2), "11111111");
    // With equal bases the text comes back as it was, leading zeros included.
    EXPECT_EQ(Util::ConvertRadix("007", 10, 10), "007");
}

TEST(UtilNumberTest, ClampTestsMinFirst) {
    int n = 12;
    Util::Clamp(n, 0, 10);
    EXPECT_EQ(n, 10);
    n = -1;
    Util::Clamp(n, 0, 10);
    EXPECT_EQ(n, 0);
    n = 5;
    Util::Clamp(n, 8, 2);  // reversed limits: min wins
    EXPECT_EQ(n, 8);
}

}  // namespace
}  // namespace LocalApplication

#include "engine/device/TimeSpan.h"
#include "game/core/DateDataUtil.h"

namespace LocalApplication {
namespace {

using engine::TimeSpan;

TEST(UtilNumberTest, TimeSpansRoundToTheMillisecond) {
    EXPECT_EQ(Util::Multiple(TimeSpan::FromSeconds(3), 0.5), TimeSpan::FromMilliseconds(1500));
    EXPECT_EQ(Util::Multiple(TimeSpan(15'000), 1.0), TimeSpan::FromMilliseconds(2));  // 1.5 ms
    EXPECT_EQ(Util::Multiple(TimeSpan(-15'000), 1.0), TimeSpan::FromMilliseconds(-2));
    // Dividing by a span gives a plain ratio; dividing by a number gives a span again.
    EXPECT_DOUBLE_EQ(Util::Divide(TimeSpan::FromSeconds(3), TimeSpan::FromSeconds(2)), 1.5);
    EXPECT_EQ(Util::Divide(TimeSpan::FromSeconds(1), 3.0), TimeSpan::FromMilliseconds(333));
    EXPECT_THROW(Util::Divide(TimeSpan::FromSeconds(1), 0.0), std::overflow_error);
}

TEST(UtilNumberTest, VectorExtremesAndClamp) {
    EXPECT_EQ(Util::Max(engine::Vector3(1, 5, 3)), 5.0f);
    EXPECT_EQ(Util::Min(engine::Vector2(2, -1)), -1.0f);
    // Halves round to the even number, so 2.5 gives 2 and, below, 3.5 gives 4; cutting off the
    // fraction would give 3 there.
    EXPECT_EQ(Util::MaxInt(engine::Vector2(2.5f, 1.0f)), 2);
    EXPECT_EQ(Util::MinInt(engine::Vector2(3.5f, 4.0f)), 4);
    const auto clamped = Util::Clamp(engine::Vector2(-1, 9), engine::Vector2(0, 0), engine::Vector2(5, 5));
    EXPECT_EQ(clamped.x, 0.0f);
    EXPECT_EQ(clamped.y, 5.0f);
}

TEST(DateDataUtilTest, RepairsDaysPastTheEndOfTheMonth) {
    struct Case {
        int year, month, day;
        bool isEnd;
        int wantMonth, wantDay;
    };
    // With isEnd the day falls back to the last of the month, otherwise the date moves on to the
    // first of the next. The month is not wrapped: a day past 31 December gives month 13, and the
    // year is passed by value.
    const Case cases[] = {
        {2023, 2, 29, false, 3, 1}, {2023, 2, 29, true, 2, 28}, {2024, 2, 29, false, 2, 29},
        {2024, 2, 29, true, 2, 29}, {2023, 4, 31, true, 4, 30}, {2023, 12, 32, false, 13, 1},
    };
    for (const auto& c : cases) {
        int month = c.month;
        int day = c.day;
        DateDataUtil::CheckLeapDay(c.year, month, day, c.isEnd);
        EXPECT_EQ(month, c.wantMonth) << c.year << "-" << c.month << "-" << c.day;
        EXPECT_EQ(day, c.wantDay) << c.year << "-" << c.month << "-" << c.day;
    }
}

}  // namespace
}  // namespace LocalApplication
