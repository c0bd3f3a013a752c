/*
 * Checks the calendar, tick arithmetic, text forms and zone conversions of DateTime and TimeSpan
 * against fixed values. Dates are built, split, shifted and rounded first, then stored in the
 * 64-bit binary form and converted in named zones. Many expected values carry no kind although the
 * result is Utc or Local; that works because equality looks at ticks alone, and where the kind
 * matters it is checked by itself. The last test changes the device zone, which the whole process
 * shares, and clears it again.
 */
#include "engine/device/DateTime.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/device/TimeZone.h"

namespace engine {
namespace {

constexpr std::int64_t Hour = TimeSpan::TicksPerHour;

// Uses EXPECT because the ASSERT macros return without a value and so cannot stand in a function
// that returns one. An id that is not found is reported by name.
std::shared_ptr<const TimeZone> Zone(const char* id) {
    auto zone = TimeZone::Find(id);
    EXPECT_NE(zone, nullptr) << id;
    return zone;
}

// Goes from parts to ticks and from ticks alone back to parts, both against the table, so two
// errors that cancel out would still show. 2000-02-29 is day 31 + 29 = 60, and 1970-01-01 is
// 719,162 days of 864,000,000,000 ticks.
TEST(DateTime, TicksOfKnownDates) {
    struct Case {
        int y, mo, d, h, mi, s, ms;
        std::int64_t ticks;
        DayOfWeek weekday;
        int dayOfYear;
    };
    const Case cases[] = {
        {1, 1, 1, 0, 0, 0, 0, 0, DayOfWeek::Monday, 1},
        {1970, 1, 1, 0, 0, 0, 0, 621'355'968'000'000'000, DayOfWeek::Thursday, 1},
        {2000, 2, 29, 0, 0, 0, 0, 630'873'792'000'000'000, DayOfWeek::Tuesday, 60},
        {2020, 1, 1, 0, 0, 0, 0, 637'134'336'000'000'000, DayOfWeek::Wednesday, 1},
        {2024, 12, 31, 23, 59, 59, 999, 638'712'863'999'990'000, DayOfWeek::Tuesday, 366},
        {9999, 12, 31, 23, 59, 59, 999, 3'155'378'975'999'990'000, DayOfWeek::Friday, 365},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ticks);
        const DateTime value(c.y, c.mo, c.d, c.h, c.mi, c.s, c.ms);
        EXPECT_EQ(value.Ticks(), c.ticks);
        const DateTime back(c.ticks);
        EXPECT_EQ(back.Year(), c.y);
        EXPECT_EQ(back.Month(), c.mo);
        EXPECT_EQ(back.Day(), c.d);
        EXPECT_EQ(back.Hour(), c.h);
        EXPECT_EQ(back.Minute(), c.mi);
        EXPECT_EQ(back.Second(), c.s);
        EXPECT_EQ(back.Millisecond(), c.ms);
        EXPECT_EQ(back.DayOfWeek(), c.weekday);
        EXPECT_EQ(back.DayOfYear(), c.dayOfYear);
    }
    EXPECT_EQ(DateTime::MaxValue().Ticks(), 3'155'378'975'999'999'999);
    EXPECT_EQ(DateTime::UnixEpoch(), DateTime(1970, 1, 1));
    EXPECT_EQ(DateTime::FromUnixTimeMilliseconds(1'500).ToUnixTimeMilliseconds(), 1'500);
}

TEST(DateTime, CalendarRulesAndInvalidDates) {
    // 2000 divides by 400 and is a leap year; 1900 divides by 100 but not by 400 and is not.
    EXPECT_TRUE(DateTime::IsLeapYear(2000));
    EXPECT_FALSE(DateTime::IsLeapYear(1900));
    EXPECT_TRUE(DateTime::IsLeapYear(2024));
    EXPECT_EQ(DateTime::DaysInMonth(2023, 2), 28);
    EXPECT_EQ(DateTime::DaysInMonth(2024, 2), 29);
    EXPECT_EQ(DateTime::DaysInMonth(2024, 4), 30);
    EXPECT_THROW(DateTime::DaysInMonth(2024, 13), std::out_of_range);
    // TryCreate answers bad parts with an empty result where the constructor throws. Hour 24 is
    // refused rather than carried into the next day.
    EXPECT_FALSE(DateTime::TryCreate(2023, 2, 31));
    EXPECT_FALSE(DateTime::TryCreate(2023, 2, 29));
    EXPECT_FALSE(DateTime::TryCreate(0, 1, 1));
    EXPECT_FALSE(DateTime::TryCreate(2023, 1, 1, 24));
    EXPECT_THROW(DateTime(2023, 2, 31), std::out_of_range);
    EXPECT_THROW(DateTime(-1), std::out_of_range);
}

TEST(DateTime, ArithmeticRoundsToMillisecondsAndChecksRange) {
    const DateTime base(2024, 1, 31, 10, 0, 0, DateTimeKind::Utc);
    // A day that the target month lacks is cut to its last day, so 31 January plus one month gives
    // 29 February. Thirteen months back is December 2022, which has a 31st, so the day stays.
    EXPECT_EQ(base.AddMonths(1), DateTime(2024, 2, 29, 10, 0, 0));
    EXPECT_EQ(base.AddMonths(-13), DateTime(2022, 12, 31, 10, 0, 0));
    EXPECT_EQ(DateTime(2024, 2, 29).AddYears(1), DateTime(2025, 2, 28));
    EXPECT_EQ(base.AddMonths(1).Kind(), DateTimeKind::Utc);
    EXPECT_EQ(base.AddDays(1.5), DateTime(2024, 2, 1, 22, 0, 0));
    // 0.0015 s is 1.5 ms and rounds to 2 ms; the negative amount gives -2 ms, so both signs round
    // away from zero.
    EXPECT_EQ(base.AddSeconds(0.0015).Ticks() - base.Ticks(), 2 * TimeSpan::TicksPerMillisecond);
    EXPECT_EQ(base.AddSeconds(-0.0015).Ticks() - base.Ticks(), -2 * TimeSpan::TicksPerMillisecond);
    EXPECT_EQ((base + TimeSpan(1, 0, 0)) - base, TimeSpan::FromHours(1));
    EXPECT_EQ(base.Date(), DateTime(2024, 1, 31));
    EXPECT_EQ(base.TimeOfDay(), TimeSpan(10, 0, 0));
    EXPECT_THROW(DateTime::MaxValue().AddTicks(1), std::out_of_range);
    EXPECT_THROW(DateTime::MinValue().AddDays(-1), std::out_of_range);
    EXPECT_THROW(base.AddDays(std::numeric_limits<double>::quiet_NaN()), std::out_of_range);
    EXPECT_THROW(DateTime(9999, 12, 1).AddMonths(1), std::out_of_range);
}

TEST(DateTime, ComparesByTicksAlone) {
    const DateTime utc(2024, 5, 1, 0, 0, 0, DateTimeKind::Utc);
    const DateTime local(2024, 5, 1, 0, 0, 0, DateTimeKind::Local);
    // Same ticks but different kinds count as equal, although as instants they can differ by the
    // zone's offset. Convert to one kind before comparing times from different sources.
    EXPECT_EQ(utc, local);
    EXPECT_LT(utc, utc.AddTicks(1));
}

TEST(TimeSpan, PartsTotalsAndRounding) {
    // Five numbers start at days and end at milliseconds; four end at seconds, and three start at
    // hours. Negating a span puts the sign on its parts, hence -2 hours below.
    const TimeSpan span(1, 2, 3, 4, 5);
    EXPECT_EQ(span.Days(), 1);
    EXPECT_EQ(span.Hours(), 2);
    EXPECT_EQ(span.Minutes(), 3);
    EXPECT_EQ(span.Seconds(), 4);
    EXPECT_EQ(span.Milliseconds(), 5);
    EXPECT_DOUBLE_EQ(TimeSpan(0, 1, 30, 0).TotalHours(), 1.5);
    EXPECT_EQ((-span).Hours(), -2);
    // Whole milliseconds, halves away from zero.
    EXPECT_EQ(TimeSpan::FromSeconds(0.0015).Ticks(), 20'000);
    EXPECT_EQ(TimeSpan::FromSeconds(-0.0015).Ticks(), -20'000);
    EXPECT_EQ(TimeSpan::FromSeconds(0.00149).Ticks(), 10'000);
    EXPECT_EQ(TimeSpan::FromDays(7), TimeSpan(7, 0, 0, 0));
    // TimeSpan reports NaN and overflow as std::overflow_error, whereas DateTime throws
    // std::out_of_range. Duration fails on the smallest span because its magnitude does not fit as
    // a positive one.
    EXPECT_THROW(TimeSpan::FromSeconds(std::numeric_limits<double>::quiet_NaN()), std::overflow_error);
    EXPECT_THROW(TimeSpan::FromDays(1e300), std::overflow_error);
    EXPECT_THROW(TimeSpan::MaxValue() + TimeSpan(1), std::overflow_error);
    EXPECT_THROW(TimeSpan::MinValue().Duration(), std::overflow_error);
}

TEST(DateTimeFormat, FormatsAndParses) {
    const DateTime value(2024, 3, 9, 7, 5, 2, 45);
    EXPECT_EQ(value.ToString("yyyy-MM-ddTHH:mm:ss.fff"), "2024-03-09T07:05:02.045");
    EXPECT_EQ(value.ToString("yyyy/MM/dd HH:mm:ss.fff"), "2024/03/09 07:05:02.045");
    EXPECT_EQ(value.ToString("yyyyMMdd-HHmmss"), "20240309-070502");
    EXPECT_EQ(value.ToString("yyMMdd_HHmmss"), "240309_070502");
    EXPECT_EQ(value.ToString("yyyyMMdd-HHmmss_fff"), "20240309-070502_045");
    EXPECT_EQ(DateTime(5, 1, 2).ToString("yyyy-M-d"), "0005-1-2");
    // The quoted H is copied as text; the H and h after it both give the unpadded hour 7.
    EXPECT_EQ(value.ToString("'H'H h"), "H7 7");

    const auto parsed = DateTime::TryParseExact("2024-03-09T07:05:02.045", "yyyy-MM-ddTHH:mm:ss.fff",
                                                DateTimeKind::Utc);
    ASSERT_TRUE(parsed);
    EXPECT_EQ(*parsed, value);
    EXPECT_EQ(parsed->Kind(), DateTimeKind::Utc);

    // The text must match the format to its last character. In order, these have a short fraction,
    // a digit too many, a trailing newline, a day that does not exist, a space for the T, hour 24,
    // no text and a one-digit month.
    for (const char* bad : {"2024-03-09T07:05:02.04", "2024-03-09T07:05:02.0450", "2024-03-09T07:05:02.045\n",
                            "2024-02-30T07:05:02.045", "2024-03-09 07:05:02.045", "2024-03-09T24:00:00.000",
                            "", "2024-3-09T07:05:02.045"}) {
        EXPECT_FALSE(DateTime::TryParseExact(bad, "yyyy-MM-ddTHH:mm:ss.fff")) << bad;
    }
}

TEST(DateTimeBinary, UtcAndUnspecifiedKeepTheirBits) {
    const DateTime utc(2020, 1, 1, 0, 0, 0, DateTimeKind::Utc);
    // Bit 62 marks UTC and the ticks sit below it. The largest tick count, about 3.16e18, is less
    // than 2^62, about 4.61e18, so valid ticks do not reach the kind bits.
    EXPECT_EQ(utc.ToBinary(), utc.Ticks() + (std::int64_t{1} << 62));
    EXPECT_EQ(DateTime::MinValue().ToBinary(), 0);
    const DateTime back = DateTime::FromBinary(utc.ToBinary());
    EXPECT_EQ(back, utc);
    EXPECT_EQ(back.Kind(), DateTimeKind::Utc);
    const DateTime unspecified(2020, 1, 1, 12, 0, 0);
    EXPECT_EQ(DateTime::FromBinary(unspecified.ToBinary()).Kind(), DateTimeKind::Unspecified);
    EXPECT_THROW(DateTime::FromBinary(DateTime::MaxTicks + 1), std::invalid_argument);
}

TEST(DateTimeBinary, LocalKeepsTheInstantAcrossZones) {
    const auto tokyo = Zone("Asia/Tokyo");
    const auto berlin = Zone("Europe/Berlin");
    const DateTime local(2024, 7, 1, 18, 0, 0, DateTimeKind::Local);  // 09:00 UTC in Tokyo
    const std::int64_t data = local.ToBinary(*tokyo);
    EXPECT_LT(data, 0);  // bit 63 marks a local value
    // The low 62 bits hold the UTC time, not the wall-clock time, so the same data reads as 18:00
    // in Tokyo and 11:00 in Berlin.
    EXPECT_EQ(data & ((std::int64_t{1} << 62) - 1), DateTime(2024, 7, 1, 9, 0, 0).Ticks());

    const DateTime sameZone = DateTime::FromBinary(data, *tokyo);
    EXPECT_EQ(sameZone, local);
    EXPECT_EQ(sameZone.Kind(), DateTimeKind::Local);
    EXPECT_EQ(DateTime::FromBinary(data, *berlin), DateTime(2024, 7, 1, 11, 0, 0));  // CEST
}

TEST(DateTimeBinary, LocalBeforeYearOneInUtcWraps) {
    const auto tokyo = Zone("Asia/Tokyo");
    // 01:00 on the first day in Tokyo lies before 0001-01-01 in UTC.
    const DateTime early(Hour, DateTimeKind::Local);
    // Tokyo is more than an hour ahead, so the UTC tick count is negative and is kept modulo 2^62.
    // The top two bits are 10, local, and the rest lies less than a day below 2^62. Reading must
    // undo the wrap to get back to 01:00.
    const std::int64_t data = early.ToBinary(*tokyo);
    const auto raw = static_cast<std::uint64_t>(data);
    EXPECT_EQ(raw >> 62, 2u);
    EXPECT_GT(raw & ((std::uint64_t{1} << 62) - 1), (std::uint64_t{1} << 62) - TimeSpan::TicksPerDay);
    EXPECT_EQ(DateTime::FromBinary(data, *tokyo), early);
}

TEST(DateTimeLocal, DaylightSavingChangeInBerlin) {
    const auto berlin = Zone("Europe/Berlin");
    // Spring forward on 2024-03-31 at 02:00 CET.
    EXPECT_EQ(DateTime(2024, 3, 31, 0, 59, 0, DateTimeKind::Utc).ToLocalTime(*berlin),
              DateTime(2024, 3, 31, 1, 59, 0));
    EXPECT_EQ(DateTime(2024, 3, 31, 1, 0, 0, DateTimeKind::Utc).ToLocalTime(*berlin),
              DateTime(2024, 3, 31, 3, 0, 0));
    // The skipped 02:30 is read with the offset in force before the change.
    EXPECT_EQ(DateTime(2024, 3, 31, 2, 30, 0, DateTimeKind::Local).ToUniversalTime(*berlin),
              DateTime(2024, 3, 31, 1, 30, 0));

    // Fall back on 2024-10-27: 02:00-03:00 local comes twice.
    const DateTime firstUtc(2024, 10, 27, 0, 30, 0, DateTimeKind::Utc);
    const DateTime secondUtc(2024, 10, 27, 1, 30, 0, DateTimeKind::Utc);
    // Both conversions give 02:30 and compare equal, yet each must lead back to its own UTC time,
    // so a converted value has to remember which pass of the repeated hour it belongs to.
    const DateTime first = firstUtc.ToLocalTime(*berlin);
    const DateTime second = secondUtc.ToLocalTime(*berlin);
    EXPECT_EQ(first, DateTime(2024, 10, 27, 2, 30, 0));
    EXPECT_EQ(second, DateTime(2024, 10, 27, 2, 30, 0));
    EXPECT_EQ(first.ToUniversalTime(*berlin), firstUtc);
    EXPECT_EQ(second.ToUniversalTime(*berlin), secondUtc);
    EXPECT_EQ(DateTime::FromBinary(first.ToBinary(*berlin), *berlin).ToUniversalTime(*berlin), firstUtc);
    // A wall-clock time typed in is taken as the later, standard-time one.
    EXPECT_EQ(DateTime(2024, 10, 27, 2, 30, 0, DateTimeKind::Local).ToUniversalTime(*berlin), secondUtc);
    // Unspecified values are read as local going to UTC and as UTC going to local.
    EXPECT_EQ(DateTime(2024, 1, 1, 12, 0, 0).ToUniversalTime(*berlin), DateTime(2024, 1, 1, 11, 0, 0));
    EXPECT_EQ(DateTime(2024, 1, 1, 12, 0, 0).ToLocalTime(*berlin), DateTime(2024, 1, 1, 13, 0, 0));
}

TEST(DateTimeLocal, HistoricalOffsetChanges) {
    const auto moscow = Zone("Europe/Moscow");
    // Moscow kept +4 all year from 2011 and went back to +3 on 2014-10-26.
    EXPECT_EQ(DateTime(2013, 1, 15, 12, 0, 0, DateTimeKind::Utc).ToLocalTime(*moscow).Hour(), 16);
    EXPECT_EQ(DateTime(2015, 1, 15, 12, 0, 0, DateTimeKind::Utc).ToLocalTime(*moscow).Hour(), 15);
    EXPECT_EQ(DateTime(2010, 1, 15, 12, 0, 0, DateTimeKind::Utc).ToLocalTime(*moscow).Hour(), 15);
    // At 22:00 UTC the clock went from 02:00 back to 01:00 because the base offset changed, so the
    // repeated hour here does not come from the end of summer time.
    const DateTime before(2014, 10, 25, 21, 30, 0, DateTimeKind::Utc);  // 01:30 at +4
    const DateTime after(2014, 10, 25, 22, 30, 0, DateTimeKind::Utc);   // 01:30 at +3
    EXPECT_EQ(before.ToLocalTime(*moscow), after.ToLocalTime(*moscow));
    EXPECT_EQ(before.ToLocalTime(*moscow).ToUniversalTime(*moscow), before);
    EXPECT_EQ(after.ToLocalTime(*moscow).ToUniversalTime(*moscow), after);
}

TEST(TimeZone, UnknownIdsAndTheDeviceZone) {
    EXPECT_EQ(TimeZone::Find("Not/AZone"), nullptr);
    const auto tokyo = Zone("Asia/Tokyo");
    // The device zone is static, so it is cleared below; Local must still return a zone after
    // that, not null.
    TimeZone::SetLocal(tokyo);
    EXPECT_EQ(TimeZone::Local()->Id(), "Asia/Tokyo");
    EXPECT_EQ(DateTime(2024, 1, 1, 0, 0, 0, DateTimeKind::Utc).ToLocalTime().Hour(), 9);
    TimeZone::SetLocal(nullptr);
    EXPECT_NE(TimeZone::Local(), nullptr);
}

}  // namespace
}  // namespace engine
