/*
 * Keeps one clock source for the whole process behind a mutex. Callers get their own shared_ptr,
 * so the lock covers only the handover and not the reading of the clock.
 */
#include "engine/device/DeviceClock.h"

#include <mutex>

#include "engine/device/SystemClock.h"
#include "engine/device/TimeZone.h"

namespace engine {
namespace {
std::mutex sourceMutex;
std::shared_ptr<const IDeviceClock> source;
}  // namespace

std::shared_ptr<const IDeviceClock> DeviceClock::Source() {
    std::lock_guard lock(sourceMutex);
    // Made under the lock, so threads asking together get the same clock.
    if (source == nullptr) source = std::make_shared<SystemClock>();
    return source;
}

void DeviceClock::SetSource(std::shared_ptr<const IDeviceClock> replacement) {
    std::lock_guard lock(sourceMutex);
    source = std::move(replacement);
}

bool DeviceClock::SetTimeZone(std::string_view id) {
    auto zone = TimeZone::Find(id);
    if (zone == nullptr) return false;
    TimeZone::SetLocal(std::move(zone));
    return true;
}

std::string DeviceClock::TimeZoneId() { return TimeZone::Local()->Id(); }

}  // namespace engine
