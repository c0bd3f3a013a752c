#include "engine/device/ManualClock.h"

#include <algorithm>
#include <cstdint>

namespace engine {

ManualClock::ManualClock(DateTime startUtc) : wallTicks_(startUtc.ToUniversalTime().Ticks()) {}

DateTime ManualClock::UtcNow() const { return DateTime(wallTicks_.load(), DateTimeKind::Utc); }

void ManualClock::Advance(TimeSpan elapsed) {
    // The wall clock stops at the end of the calendar rather than throwing
    // out of a frame: a run that gets there keeps going and can still save.
    const std::int64_t step = std::max<std::int64_t>(elapsed.Ticks(), 0);
    const std::int64_t wall = wallTicks_.load();
    wallTicks_.store(step > DateTime::MaxTicks - wall ? DateTime::MaxTicks : wall + step);
    const std::int64_t mono = monotonic_.load();
    monotonic_.store(step > INT64_MAX - mono ? INT64_MAX : mono + step);
}

void ManualClock::SetUtcNow(DateTime utc) { wallTicks_.store(utc.ToUniversalTime().Ticks()); }

}  // namespace engine
