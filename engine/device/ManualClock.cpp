#include "engine/device/ManualClock.h"

namespace engine {

ManualClock::ManualClock(DateTime startUtc) : wallTicks_(startUtc.ToUniversalTime().Ticks()) {}

DateTime ManualClock::UtcNow() const { return DateTime(wallTicks_.load(), DateTimeKind::Utc); }

void ManualClock::Advance(TimeSpan elapsed) {
    // Check the range before moving anything.
    const DateTime next = UtcNow().Add(elapsed);
    wallTicks_.store(next.Ticks());
    monotonic_ += elapsed.Ticks();
}

void ManualClock::SetUtcNow(DateTime utc) { wallTicks_.store(utc.ToUniversalTime().Ticks()); }

}  // namespace engine
