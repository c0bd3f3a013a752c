#pragma once
// The desktop clock: the system's wall clock and steady clock. With a start
// time (--now) the wall clock instead reads that time plus the steady time
// since construction.
#include <optional>

#include "engine/device/IDeviceClock.h"

namespace engine {

class SystemClock final : public IDeviceClock {
public:
    explicit SystemClock(std::optional<DateTime> startUtc = std::nullopt);
    DateTime UtcNow() const override;
    std::int64_t MonotonicTicks() const override;

private:
    std::optional<DateTime> startUtc_;
    std::int64_t startTicks_ = 0;
};

}  // namespace engine
