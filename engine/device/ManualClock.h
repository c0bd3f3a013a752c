#pragma once
// A clock that moves only when told: the test fake, and the headless
// driver's clock (one frame = exactly 1/30 s).
#include <atomic>

#include "engine/device/IDeviceClock.h"

namespace engine {

class ManualClock final : public IDeviceClock {
public:
    explicit ManualClock(DateTime startUtc);
    DateTime UtcNow() const override;
    std::int64_t MonotonicTicks() const override { return monotonic_.load(); }

    // Real time passes: both clocks move (a negative step moves neither);
    // the wall clock stops at DateTime::MaxValue.
    void Advance(TimeSpan elapsed);
    // The player sets the device clock: only the wall clock moves.
    void SetUtcNow(DateTime utc);

private:
    std::atomic<std::int64_t> wallTicks_;
    std::atomic<std::int64_t> monotonic_{0};
};

}  // namespace engine
