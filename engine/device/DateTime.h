#pragma once
// A date and time as .NET keeps it: 100-nanosecond ticks since 0001-01-01
// 00:00 of the proleptic Gregorian calendar, plus a kind. The save file stores
// these values bit for bit (ToBinary/FromBinary), so the arithmetic, the
// rounding and the local-time rules follow .NET exactly.
#include <compare>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include "engine/device/TimeSpan.h"

namespace engine {

class TimeZone;

enum class DateTimeKind : std::uint8_t { Unspecified = 0, Utc = 1, Local = 2 };

enum class DayOfWeek : std::uint8_t { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

class DateTime {
public:
    static constexpr std::int64_t MinTicks = 0;
    static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999
    static constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;

    // MinValue, kind unspecified.
    constexpr DateTime() = default;
    // Every constructor throws std::out_of_range for a value outside
    // MinValue..MaxValue or a date that does not exist.
    explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour, int minute, int second,
             DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
             DateTimeKind kind = DateTimeKind::Unspecified);

    // The same, with no value instead of an exception.
    static std::optional<DateTime> TryCreate(int year, int month, int day, int hour = 0, int minute = 0,
                                             int second = 0, int millisecond = 0,
                                             DateTimeKind kind = DateTimeKind::Unspecified);

    static constexpr DateTime MinValue() { return DateTime(); }
    static DateTime MaxValue() { return DateTime(MaxTicks); }
    // 1970-01-01 00:00:00 UTC.
    static DateTime UnixEpoch() { return DateTime(UnixEpochTicks, DateTimeKind::Utc); }
    static DateTime FromUnixTimeMilliseconds(std::int64_t milliseconds);  // UTC
    std::int64_t ToUnixTimeMilliseconds() const;  // of the ticks as they are, whatever the kind

    static bool IsLeapYear(int year);            // std::out_of_range outside 1..9999
    static int DaysInMonth(int year, int month);  // std::out_of_range outside the calendar
    static DateTime SpecifyKind(DateTime value, DateTimeKind kind);

    std::int64_t Ticks() const { return ticks_; }
    DateTimeKind Kind() const { return kind_; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerHour % 24); }
    int Minute() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerMinute % 60); }
    int Second() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerSecond % 60); }
    int Millisecond() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerMillisecond % 1000); }
    engine::DayOfWeek DayOfWeek() const;
    int DayOfYear() const;
    DateTime Date() const;  // 00:00 of the same day, same kind
    TimeSpan TimeOfDay() const { return TimeSpan(ticks_ % TimeSpan::TicksPerDay); }

    // All throw std::out_of_range when the result leaves MinValue..MaxValue.
    // The fractional forms round to whole milliseconds, halves away from zero.
    DateTime Add(TimeSpan span) const;
    DateTime AddTicks(std::int64_t ticks) const;
    DateTime AddMilliseconds(double value) const;
    DateTime AddSeconds(double value) const;
    DateTime AddMinutes(double value) const;
    DateTime AddHours(double value) const;
    DateTime AddDays(double value) const;
    // The day is clamped to the last day of the resulting month.
    DateTime AddMonths(int months) const;
    DateTime AddYears(int years) const;
    DateTime Subtract(TimeSpan span) const;
    TimeSpan Subtract(DateTime other) const;  // by ticks, the kinds are ignored

    DateTime operator+(TimeSpan span) const { return Add(span); }
    DateTime operator-(TimeSpan span) const { return Subtract(span); }
    TimeSpan operator-(DateTime other) const { return Subtract(other); }
    DateTime& operator+=(TimeSpan span) { return *this = Add(span); }
    DateTime& operator-=(TimeSpan span) { return *this = Subtract(span); }

    // Comparisons look at the ticks alone, as .NET does: a local and a UTC
    // value with the same ticks are equal.
    bool operator==(const DateTime& other) const { return ticks_ == other.ticks_; }
    std::strong_ordering operator<=>(const DateTime& other) const { return ticks_ <=> other.ticks_; }

    // UTC values stay as they are; local and unspecified ones are read as
    // wall-clock times of the zone. A local value that came from a UTC one
    // remembers which of two repeated wall-clock hours it is.
    DateTime ToUniversalTime() const;
    DateTime ToUniversalTime(const TimeZone& zone) const;
    // Local values stay as they are; UTC and unspecified ones are read as UTC.
    DateTime ToLocalTime() const;
    DateTime ToLocalTime(const TimeZone& zone) const;

    // The 64-bit form of the save file: ticks in bits 0-61, the kind in bits
    // 62-63; a local value is stored as its UTC instant and comes back as the
    // wall-clock time of the zone current at reading.
    std::int64_t ToBinary() const;
    std::int64_t ToBinary(const TimeZone& zone) const;
    // Throws std::invalid_argument for data that names no valid date-time.
    static DateTime FromBinary(std::int64_t data);
    static DateTime FromBinary(std::int64_t data, const TimeZone& zone);

    // Custom .NET format patterns: yyyy, yy, MM, M, dd, d, HH, H, hh, h, mm,
    // m, ss, s, f..fffffff; quoted text and other characters are literal.
    std::string ToString(std::string_view format) const;
    // Parses text that matches format exactly (fixed-width fields only, as
    // "yyyy-MM-ddTHH:mm:ss.fff"); the value gets the given kind.
    static std::optional<DateTime> TryParseExact(std::string_view text, std::string_view format,
                                                 DateTimeKind kind = DateTimeKind::Unspecified);

private:
    DateTime(std::int64_t ticks, DateTimeKind kind, bool ambiguousDst)
        : ticks_(ticks), kind_(kind), ambiguousDst_(ambiguousDst) {}
    static std::int64_t DateToTicks(int year, int month, int day);
    // year, month, day of the ticks (any of them may be null)
    void Split(int* year, int* month, int* day, int* dayOfYear) const;
    DateTime AddMilliRounded(double value, double millisecondsPerUnit) const;
    static DateTime FromUtcTicksToLocal(std::int64_t utcTicks, const TimeZone& zone);

    std::int64_t ticks_ = 0;
    DateTimeKind kind_ = DateTimeKind::Unspecified;
    // A local time in a repeated hour that lies in its first occurrence;
    // like .NET, arithmetic keeps it and it only matters inside such an hour.
    bool ambiguousDst_ = false;
};

// "yyyy-MM-ddTHH:mm:ss.fffffff" plus Z for UTC or L for local, for logs and
// test failure messages.
std::ostream& operator<<(std::ostream& out, const DateTime& value);

}  // namespace engine
