/*
 * Reads the wall and steady clocks in 100-nanosecond ticks; a given start time makes UtcNow
 * advance with the steady clock instead of the wall clock.
 */
#include "engine/device/SystemClock.h"

#include <chrono>

namespace engine {

SystemClock::SystemClock(std::optional<DateTime> startUtc)
    : startUtc_(startUtc ? std::optional(startUtc->ToUniversalTime()) : std::nullopt),
      startTicks_(SystemClock::MonotonicTicks()) {}

DateTime SystemClock::UtcNow() const {
    // With a start of 12:00:00, a steady advance of 50,000,000 ticks reads 12:00:05.
    if (startUtc_) return startUtc_->AddTicks(MonotonicTicks() - startTicks_);
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    const auto ticks = std::chrono::duration_cast<std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>>(
        sinceEpoch);
    // system_clock counts from 1970, so the epoch's own tick value is added to get DateTime ticks.
    return DateTime(DateTime::UnixEpochTicks + ticks.count(), DateTimeKind::Utc);
}

std::int64_t SystemClock::MonotonicTicks() const {
    const auto sinceBoot = std::chrono::steady_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>>(sinceBoot)
        .count();
}

}  // namespace engine
