/*
 * Converts between calendar fields, Unix milliseconds, text or the 64-bit save form and one tick
 * count, and does date arithmetic on that count. Field input passes through TryCreate and
 * DateToTicks; Split is the way back and serves the field getters, AddMonths and ToString.
 * Additions of spans and fractions end in AddTicks, which checks overflow and range, while month
 * arithmetic rebuilds the date from its fields. Zone conversions ask a TimeZone for offsets and
 * carry ambiguousDst_ with the value, so that a repeated wall-clock hour can be turned back into
 * the same instant.
 */
#include "engine/device/DateTime.h"

#include <ostream>
#include <stdexcept>

#include "engine/device/DateTimeFormat.h"
#include "engine/device/TimeZone.h"

namespace engine {
namespace {

// Entry m holds the days from 1 January through the end of month m, so days[m - 1] is the offset
// of month m's first day and days[m] - days[m - 1] its length. Entry 12 ends the month search in
// Split.
constexpr int DaysToMonth365[13] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
constexpr int DaysToMonth366[13] = {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366};

// Four 100-year blocks make 146,096 days, one less than a 400-year cycle, because only every
// fourth century year is a leap year. Split has to correct for that extra day.
constexpr int DaysPer400Years = 146'097;
constexpr int DaysPer100Years = 36'524;
constexpr int DaysPer4Years = 1461;

// The binary form's fields.
constexpr std::uint64_t LocalMask = 0x8000'0000'0000'0000ULL;
// The low 62 bits. TicksCeiling is the first value above them, and MaxTicks lies well below it,
// which leaves room at the top of the field for wrapped negative instants.
constexpr std::uint64_t TicksMask = 0x3FFF'FFFF'FFFF'FFFFULL;
constexpr std::int64_t TicksCeiling = 0x4000'0000'0000'0000LL;
constexpr int KindShift = 62;

bool LeapYear(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

bool InRange(std::int64_t ticks) { return ticks >= DateTime::MinTicks && ticks <= DateTime::MaxTicks; }

void RequireInRange(std::int64_t ticks) {
    if (!InRange(ticks)) throw std::out_of_range("DateTime outside MinValue..MaxValue");
}

}  // namespace

// The range check is made here and not in the private three-argument constructor, so code that
// calls the private one must already know that its ticks are in range.
DateTime::DateTime(std::int64_t ticks, DateTimeKind kind) : ticks_(ticks), kind_(kind) {
    RequireInRange(ticks);
    if (kind != DateTimeKind::Unspecified && kind != DateTimeKind::Utc && kind != DateTimeKind::Local)
        throw std::out_of_range("unknown DateTimeKind");
}

DateTime::DateTime(int year, int month, int day, DateTimeKind kind)
    : DateTime(year, month, day, 0, 0, 0, 0, kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
    : DateTime(year, month, day, hour, minute, second, 0, kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
                   DateTimeKind kind) {
    // TryCreate builds its value with the private constructor, so this does not call itself again.
    const auto value = TryCreate(year, month, day, hour, minute, second, millisecond, kind);
    if (!value) throw std::out_of_range("no such date and time");
    *this = *value;
}

std::optional<DateTime> DateTime::TryCreate(int year, int month, int day, int hour, int minute, int second,
                                            int millisecond, DateTimeKind kind) {
    // Year and month must be tested before DaysInMonth is called, since it throws for values
    // outside the calendar; the short-circuit order keeps this method free of that exception.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) ||
        hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 ||
        millisecond > 999)
        return std::nullopt;
    const std::int64_t ticks = DateToTicks(year, month, day) + hour * TimeSpan::TicksPerHour +
                               minute * TimeSpan::TicksPerMinute + second * TimeSpan::TicksPerSecond +
                               millisecond * TimeSpan::TicksPerMillisecond;
    return DateTime(ticks, kind, false);
}

std::int64_t DateTime::DateToTicks(int year, int month, int day) {
    const int* days = LeapYear(year) ? DaysToMonth366 : DaysToMonth365;
    const std::int64_t y = year - 1;
    // Whole years before this one, their leap days, then the days within the year. For 2000-03-01,
    // y is 1999: 729,635 + 499 - 19 + 4 + 60 + 1 - 1 = 730,179 days since 0001-01-01.
    const std::int64_t n = y * 365 + y / 4 - y / 100 + y / 400 + days[month - 1] + day - 1;
    return n * TimeSpan::TicksPerDay;
}

DateTime DateTime::FromUnixTimeMilliseconds(std::int64_t milliseconds) {
    constexpr std::int64_t minMs = -UnixEpochTicks / TimeSpan::TicksPerMillisecond;
    constexpr std::int64_t maxMs = (MaxTicks - UnixEpochTicks) / TimeSpan::TicksPerMillisecond;
    // Checked before the multiplication below, which could overflow for a large input.
    if (milliseconds < minMs || milliseconds > maxMs) throw std::out_of_range("Unix time outside DateTime");
    return DateTime(UnixEpochTicks + milliseconds * TimeSpan::TicksPerMillisecond, DateTimeKind::Utc);
}

std::int64_t DateTime::ToUnixTimeMilliseconds() const {
    // Integer division truncates toward zero, so instants before 1970 need a correction: one tick
    // before the epoch gives quotient 0 and remainder -1, hence -1 ms.
    const std::int64_t ms = (ticks_ - UnixEpochTicks) / TimeSpan::TicksPerMillisecond;
    // Round toward the past, as a Unix time does.
    return (ticks_ - UnixEpochTicks) % TimeSpan::TicksPerMillisecond < 0 ? ms - 1 : ms;
}

bool DateTime::IsLeapYear(int year) {
    if (year < 1 || year > 9999) throw std::out_of_range("year outside 1..9999");
    return LeapYear(year);
}

int DateTime::DaysInMonth(int year, int month) {
    if (month < 1 || month > 12) throw std::out_of_range("month outside 1..12");
    const int* days = IsLeapYear(year) ? DaysToMonth366 : DaysToMonth365;
    return days[month] - days[month - 1];
}

// Relabels the value without moving its ticks. The new value starts with ambiguousDst_ cleared, so
// a first-occurrence mark is lost here.
DateTime DateTime::SpecifyKind(DateTime value, DateTimeKind kind) { return DateTime(value.ticks_, kind); }

// Peels 400-, 100-, 4- and 1-year blocks off the day number, leaving n as the zero-based day of
// the year.
void DateTime::Split(int* year, int* month, int* day, int* dayOfYear) const {
    int n = static_cast<int>(ticks_ / TimeSpan::TicksPerDay);
    const int y400 = n / DaysPer400Years;
    n -= y400 * DaysPer400Years;
    int y100 = n / DaysPer100Years;
    // Day 146,096 of a cycle, 31 December of its 400th year, divides to 4 although the blocks are
    // numbered 0 to 3.
    if (y100 == 4) y100 = 3;  // the last day of a 400-year cycle
    n -= y100 * DaysPer100Years;
    const int y4 = n / DaysPer4Years;
    n -= y4 * DaysPer4Years;
    int y1 = n / 365;
    // In the same way day 1460 of a four-year block divides to 4, but still belongs to the fourth
    // year.
    if (y1 == 4) y1 = 3;  // the last day of a leap cycle
    n -= y1 * 365;
    if (year) *year = y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1;
    if (dayOfYear) *dayOfYear = n + 1;
    if (!month && !day) return;
    // The fourth year of a block is a leap year unless it closes a century (y4 is 24), and then
    // only in the last century of the cycle. 1900 gives y100 = 2 and is common; 2000 gives y100 =
    // 3 and is leap.
    const bool leap = y1 == 3 && (y4 != 24 || y100 == 3);
    const int* days = leap ? DaysToMonth366 : DaysToMonth365;
    // No month is longer than 32 days, so n / 32 never guesses too late a month and the search
    // only moves forward. For n = 59 in a common year it starts at 2, moves to 3 and yields 1
    // March.
    int m = (n >> 5) + 1;
    while (n >= days[m]) ++m;
    if (month) *month = m;
    if (day) *day = n - days[m - 1] + 1;
}

int DateTime::Year() const {
    int year = 0;
    Split(&year, nullptr, nullptr, nullptr);
    return year;
}

int DateTime::Month() const {
    int month = 0;
    Split(nullptr, &month, nullptr, nullptr);
    return month;
}

int DateTime::Day() const {
    int day = 0;
    Split(nullptr, nullptr, &day, nullptr);
    return day;
}

int DateTime::DayOfYear() const {
    int dayOfYear = 0;
    Split(nullptr, nullptr, nullptr, &dayOfYear);
    return dayOfYear;
}

DayOfWeek DateTime::DayOfWeek() const {
    // 0001-01-01 was a Monday.
    return static_cast<engine::DayOfWeek>((ticks_ / TimeSpan::TicksPerDay + 1) % 7);
}

DateTime DateTime::Date() const {
    return DateTime(ticks_ - ticks_ % TimeSpan::TicksPerDay, kind_, ambiguousDst_);
}

DateTime DateTime::AddTicks(std::int64_t ticks) const {
    std::int64_t sum = 0;
    // The overflow test comes first because a wrapped sum could land inside the valid range.
    if (__builtin_add_overflow(ticks_, ticks, &sum) || !InRange(sum))
        throw std::out_of_range("DateTime outside MinValue..MaxValue");
    return DateTime(sum, kind_, ambiguousDst_);
}

DateTime DateTime::Add(TimeSpan span) const { return AddTicks(span.Ticks()); }
DateTime DateTime::Subtract(TimeSpan span) const {
    // The smallest 64-bit value has no positive counterpart, so negating it below would overflow.
    if (span.Ticks() == INT64_MIN) throw std::out_of_range("DateTime outside MinValue..MaxValue");
    return AddTicks(-span.Ticks());
}
TimeSpan DateTime::Subtract(DateTime other) const { return TimeSpan(ticks_ - other.ticks_); }

DateTime DateTime::AddMilliRounded(double value, double millisecondsPerUnit) const {
    constexpr double maxMillis = static_cast<double>(MaxTicks / TimeSpan::TicksPerMillisecond) + 1;
    // Adding half a unit away from zero and truncating in the cast rounds halves outward: 2.5 ms
    // becomes 3, -2.5 ms becomes -3. The bound below also keeps the cast and the multiplication
    // within 64 bits.
    const double millis = value * millisecondsPerUnit + (value >= 0 ? 0.5 : -0.5);
    // Also rejects NaN, which fails both comparisons.
    if (!(millis > -maxMillis && millis < maxMillis)) throw std::out_of_range("DateTime addition out of range");
    return AddTicks(static_cast<std::int64_t>(millis) * TimeSpan::TicksPerMillisecond);
}

DateTime DateTime::AddMilliseconds(double value) const { return AddMilliRounded(value, 1.0); }
DateTime DateTime::AddSeconds(double value) const { return AddMilliRounded(value, 1000.0); }
DateTime DateTime::AddMinutes(double value) const { return AddMilliRounded(value, 60'000.0); }
DateTime DateTime::AddHours(double value) const { return AddMilliRounded(value, 3'600'000.0); }
DateTime DateTime::AddDays(double value) const { return AddMilliRounded(value, 86'400'000.0); }

DateTime DateTime::AddMonths(int months) const {
    if (months < -120'000 || months > 120'000) throw std::out_of_range("months outside -120000..120000");
    int year = 0, month = 0, day = 0;
    Split(&year, &month, &day, nullptr);
    // Months are counted from zero relative to January of the current year, and negative counts
    // need floor division. January minus one month gives index -1: the year changes by (-1 - 11) /
    // 12 = -1 and the month is 12 + 0 = 12.
    const int index = month - 1 + months;
    year += index >= 0 ? index / 12 : (index - 11) / 12;
    month = index >= 0 ? index % 12 + 1 : 12 + (index + 1) % 12;
    if (year < 1 || year > 9999) throw std::out_of_range("DateTime outside MinValue..MaxValue");
    const int last = DaysInMonth(year, month);
    // Clamping loses the original day: 31 January plus one month and minus one month ends on 28 or
    // 29 January.
    if (day > last) day = last;
    return DateTime(DateToTicks(year, month, day) + ticks_ % TimeSpan::TicksPerDay, kind_, ambiguousDst_);
}

DateTime DateTime::AddYears(int years) const {
    // Keeps years * 12 within the limit of AddMonths, and so far from int overflow.
    if (years < -10'000 || years > 10'000) throw std::out_of_range("years outside -10000..10000");
    return AddMonths(years * 12);
}

// When clocks go back from +2 to +1, 00:30 and 01:30 UTC both show 02:30. The default reading
// takes +1 and gives 01:30, so only the value made from 00:30 is marked as the first occurrence.
// Results beyond either end are clamped, not rejected.
DateTime DateTime::FromUtcTicksToLocal(std::int64_t utcTicks, const TimeZone& zone) {
    const std::int64_t local = utcTicks + zone.OffsetFromUtc(utcTicks);
    if (local > MaxTicks) return DateTime(MaxTicks, DateTimeKind::Local, false);
    if (local < MinTicks) return DateTime(MinTicks, DateTimeKind::Local, false);
    // A repeated wall-clock hour read by default as its second occurrence:
    // when this instant is the first one, keep that with the value.
    const bool first = local - zone.OffsetFromLocal(local, false) != utcTicks;
    return DateTime(local, DateTimeKind::Local, first);
}

DateTime DateTime::ToUniversalTime() const { return ToUniversalTime(*TimeZone::Local()); }

DateTime DateTime::ToUniversalTime(const TimeZone& zone) const {
    if (kind_ == DateTimeKind::Utc) return *this;
    // The flag picks the offset of the first or second occurrence; without it the first one would
    // come back an hour late after a one-hour change.
    std::int64_t utc = ticks_ - zone.OffsetFromLocal(ticks_, ambiguousDst_);
    if (utc > MaxTicks) utc = MaxTicks;
    if (utc < MinTicks) utc = MinTicks;
    return DateTime(utc, DateTimeKind::Utc, false);
}

DateTime DateTime::ToLocalTime() const { return ToLocalTime(*TimeZone::Local()); }

DateTime DateTime::ToLocalTime(const TimeZone& zone) const {
    if (kind_ == DateTimeKind::Local) return *this;
    return FromUtcTicksToLocal(ticks_, zone);
}

std::int64_t DateTime::ToBinary() const { return ToBinary(*TimeZone::Local()); }

std::int64_t DateTime::ToBinary(const TimeZone& zone) const {
    if (kind_ != DateTimeKind::Local)
        return static_cast<std::int64_t>(static_cast<std::uint64_t>(ticks_) |
                                         static_cast<std::uint64_t>(kind_) << KindShift);
    // A local value is stored as its UTC instant; one that falls before
    // year 1 in UTC wraps into the top of the 62-bit field.
    std::int64_t stored = ticks_ - zone.OffsetFromLocal(ticks_, ambiguousDst_);
    // A negative number would fill the two kind bits as well; adding 2^62 keeps it inside the
    // ticks field.
    if (stored < 0) stored += TicksCeiling;
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(stored) | LocalMask);
}

DateTime DateTime::FromBinary(std::int64_t data) { return FromBinary(data, *TimeZone::Local()); }

DateTime DateTime::FromBinary(std::int64_t data, const TimeZone& zone) {
    const auto bits = static_cast<std::uint64_t>(data);
    std::int64_t ticks = static_cast<std::int64_t>(bits & TicksMask);
    // Only the top bit decides, so kind patterns 2 and 3 both read as local, and the cast below
    // sees just 0 or 1.
    if ((bits & LocalMask) == 0) {
        if (!InRange(ticks)) throw std::invalid_argument("binary DateTime out of range");
        return DateTime(ticks, static_cast<DateTimeKind>(bits >> KindShift), false);
    }
    // Undoes the wrap made by ToBinary: values within the last day of the 62-bit field stand for
    // instants before year 1.
    if (ticks > TicksCeiling - TimeSpan::TicksPerDay) ticks -= TicksCeiling;
    // The zone is asked only about an instant inside the calendar, even when the stored one lies
    // just outside it.
    const std::int64_t probe = ticks < MinTicks ? MinTicks : ticks > MaxTicks ? MaxTicks : ticks;
    const std::int64_t utc = ticks;
    ticks += zone.OffsetFromUtc(probe);
    // Times of day just before year 1 wrap around to the first day.
    if (ticks < 0) ticks += TimeSpan::TicksPerDay;
    if (!InRange(ticks)) throw std::invalid_argument("binary DateTime out of range");
    // An instant outside the calendar may have been shifted by a day above, so comparing it would
    // prove nothing and the mark stays off.
    const bool first = InRange(utc) && ticks - zone.OffsetFromLocal(ticks, false) != utc;
    return DateTime(ticks, DateTimeKind::Local, first);
}

std::string DateTime::ToString(std::string_view format) const {
    DateTimeFormat::Fields fields;
    Split(&fields.year, &fields.month, &fields.day, nullptr);
    fields.hour = Hour();
    fields.minute = Minute();
    fields.second = Second();
    fields.fractionTicks = ticks_ % TimeSpan::TicksPerSecond;
    return DateTimeFormat::Format(fields, format);
}

std::optional<DateTime> DateTime::TryParseExact(std::string_view text, std::string_view format, DateTimeKind kind) {
    const auto fields = DateTimeFormat::Parse(text, format);
    if (!fields) return std::nullopt;
    // Milliseconds are passed as 0 because the fraction is added in ticks afterwards, which keeps
    // all seven digits. It is below one second, so it cannot push 9999-12-31 23:59:59 past
    // MaxTicks.
    auto value = TryCreate(fields->year, fields->month, fields->day, fields->hour, fields->minute, fields->second,
                           0, kind);
    if (!value) return std::nullopt;
    return value->AddTicks(fields->fractionTicks);
}

std::ostream& operator<<(std::ostream& out, const DateTime& value) {
    const char* suffix = value.Kind() == DateTimeKind::Utc ? "Z" : value.Kind() == DateTimeKind::Local ? "L" : "";
    return out << value.ToString("yyyy-MM-ddTHH:mm:ss.fffffff") << suffix;
}

}  // namespace engine
