/*
 * Builds, combines and prints tick intervals, throwing std::overflow_error where a result would
 * not fit. The constructors from parts and the From functions first reach a count of whole
 * milliseconds, which FromTotalMilliseconds checks and scales, so their results are multiples of
 * 10,000 ticks. Add, Subtract and Negate work on the ticks directly and check the 64-bit limits
 * themselves.
 */
#include "engine/device/TimeSpan.h"

#include <cmath>
#include <cstdio>
#include <ostream>
#include <stdexcept>

namespace engine {
namespace {

// Integer division truncates toward zero, so both limits, about ±922,337,203,685,477, can be
// multiplied by 10,000 without overflow.
constexpr std::int64_t MaxMilliseconds = INT64_MAX / TimeSpan::TicksPerMillisecond;
constexpr std::int64_t MinMilliseconds = INT64_MIN / TimeSpan::TicksPerMillisecond;

TimeSpan FromTotalMilliseconds(std::int64_t milliseconds) {
    if (milliseconds > MaxMilliseconds || milliseconds < MinMilliseconds)
        throw std::overflow_error("TimeSpan too long");
    return TimeSpan(milliseconds * TimeSpan::TicksPerMillisecond);
}

}  // namespace

TimeSpan::TimeSpan(int hours, int minutes, int seconds)
    : TimeSpan(0, hours, minutes, seconds, 0) {}

TimeSpan::TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds) {
    // Each part is 32-bit, so the total stays far inside 64 bits until the
    // range check.
    const std::int64_t totalSeconds = static_cast<std::int64_t>(days) * 86'400 +
                                      static_cast<std::int64_t>(hours) * 3600 +
                                      static_cast<std::int64_t>(minutes) * 60 + seconds;
    // 1 day, 2 hours, 3 minutes, 4 seconds and 5 ms give 93,784 seconds, then 93,784,005 ms.
    ticks_ = FromTotalMilliseconds(totalSeconds * 1000 + milliseconds).ticks_;
}

TimeSpan TimeSpan::Interval(double value, double millisecondsPerUnit) {
    const double exact = value * millisecondsPerUnit;
    if (std::isnan(exact)) throw std::overflow_error("TimeSpan of NaN");
    // The cast at the end truncates toward zero, so half a unit is added away from zero first: 2.5
    // becomes 3.0 and gives 3, -2.5 becomes -3.0 and gives -3.
    const double rounded = exact + (value >= 0 ? 0.5 : -0.5);
    // Compare in double: the limits convert exactly enough, and anything
    // outside them (infinity included) must not reach the integer cast.
    if (rounded >= static_cast<double>(MaxMilliseconds) + 1.0 ||
        rounded <= static_cast<double>(MinMilliseconds) - 1.0)
        throw std::overflow_error("TimeSpan too long");
    return FromTotalMilliseconds(static_cast<std::int64_t>(rounded));
}

TimeSpan TimeSpan::FromDays(double days) { return Interval(days, 86'400'000.0); }
TimeSpan TimeSpan::FromHours(double hours) { return Interval(hours, 3'600'000.0); }
TimeSpan TimeSpan::FromMinutes(double minutes) { return Interval(minutes, 60'000.0); }
TimeSpan TimeSpan::FromSeconds(double seconds) { return Interval(seconds, 1000.0); }
TimeSpan TimeSpan::FromMilliseconds(double milliseconds) { return Interval(milliseconds, 1.0); }

double TimeSpan::TotalMilliseconds() const {
    // The tick extremes lie a fraction of a millisecond past the whole-millisecond limits, so the
    // quotient is clamped: MaxValue gives 922,337,203,685,477 rather than about 0.6 more.
    const double value = static_cast<double>(ticks_) / TicksPerMillisecond;
    if (value > static_cast<double>(MaxMilliseconds)) return static_cast<double>(MaxMilliseconds);
    if (value < static_cast<double>(MinMilliseconds)) return static_cast<double>(MinMilliseconds);
    return value;
}

TimeSpan TimeSpan::Duration() const { return ticks_ < 0 ? Negate() : *this; }

TimeSpan TimeSpan::Negate() const {
    if (ticks_ == INT64_MIN) throw std::overflow_error("TimeSpan.MinValue cannot be negated");
    return TimeSpan(-ticks_);
}

TimeSpan TimeSpan::Add(TimeSpan other) const {
    std::int64_t sum = 0;
    // The builtin reports overflow without performing a signed overflow, which would be undefined
    // behaviour.
    if (__builtin_add_overflow(ticks_, other.ticks_, &sum)) throw std::overflow_error("TimeSpan too long");
    return TimeSpan(sum);
}

TimeSpan TimeSpan::Subtract(TimeSpan other) const {
    std::int64_t difference = 0;
    if (__builtin_sub_overflow(ticks_, other.ticks_, &difference))
        throw std::overflow_error("TimeSpan too long");
    return TimeSpan(difference);
}

std::ostream& operator<<(std::ostream& out, TimeSpan span) {
    const std::int64_t ticks = span.Ticks();
    // Work on the unsigned magnitude so that MinValue prints too.
    const std::uint64_t magnitude = ticks < 0 ? 0 - static_cast<std::uint64_t>(ticks) : ticks;
    const auto perDay = static_cast<std::uint64_t>(TimeSpan::TicksPerDay);
    // For -93,784.5 seconds the magnitude is 937,845,000,000 ticks: 1 day, 7,384 seconds and a
    // fraction of 5,000,000, printed as -1.02:03:04.5000000.
    const std::uint64_t days = magnitude / perDay;
    const std::uint64_t rest = magnitude % perDay;
    const auto perSecond = static_cast<std::uint64_t>(TimeSpan::TicksPerSecond);
    const std::uint64_t seconds = rest / perSecond;
    const std::uint64_t fraction = rest % perSecond;
    // The longest text has a sign, 8 day digits and the fraction, 26 characters in all, so nothing
    // is cut off and length stays a true offset.
    char text[64];
    int length = std::snprintf(text, sizeof text, "%s", ticks < 0 ? "-" : "");
    if (days != 0) length += std::snprintf(text + length, sizeof text - length, "%llu.", (unsigned long long)days);
    length += std::snprintf(text + length, sizeof text - length, "%02llu:%02llu:%02llu",
                            (unsigned long long)(seconds / 3600), (unsigned long long)(seconds / 60 % 60),
                            (unsigned long long)(seconds % 60));
    // Seven digits match the 10,000,000 ticks in a second, so 5 ticks print as .0000005 rather
    // than .5.
    if (fraction != 0) std::snprintf(text + length, sizeof text - length, ".%07llu", (unsigned long long)fraction);
    return out << text;
}

}  // namespace engine
