#pragma once
// The device's clock and time zone as game code sees them. The source is
// the system clock until SetSource replaces it (tests, headless runs, --now);
// the zone is TimeZone::Local().
#include <memory>
#include <string>
#include <string_view>

#include "engine/device/IDeviceClock.h"

namespace engine {

class DeviceClock {
public:
    static DateTime UtcNow() { return Source()->UtcNow(); }
    // UtcNow in the device zone, kind local.
    static DateTime Now() { return UtcNow().ToLocalTime(); }
    static std::int64_t MonotonicTicks() { return Source()->MonotonicTicks(); }

    // Shared, so that a reader on another thread survives a SetSource.
    static std::shared_ptr<const IDeviceClock> Source();
    // Null goes back to the system clock.
    static void SetSource(std::shared_ptr<const IDeviceClock> source);

    // An IANA id ("Asia/Tokyo"); false, changing nothing, for an unknown id.
    static bool SetTimeZone(std::string_view id);
    static std::string TimeZoneId();
};

}  // namespace engine
