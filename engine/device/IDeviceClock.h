#pragma once
// Where the device's time comes from. The desktop reads the system clocks;
// tests and headless runs use a ManualClock they step themselves.
#include <cstdint>

#include "engine/device/DateTime.h"

namespace engine {

class IDeviceClock {
public:
    virtual ~IDeviceClock() = default;
    // The wall clock, kind UTC. The player may set it to anything.
    virtual DateTime UtcNow() const = 0;
    // A monotonic count of 100 ns ticks from an arbitrary origin; it never
    // jumps when the wall clock is changed.
    virtual std::int64_t MonotonicTicks() const = 0;
};

}  // namespace engine
