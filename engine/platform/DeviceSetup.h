#pragma once
// Points the device services at what the command line asks: data folder,
// language, network, log and clock.
#include <memory>

#include "engine/device/ManualClock.h"
#include "engine/platform/AppOptions.h"

namespace engine {

class DeviceSetup {
public:
    // Headless runs get a ManualClock that the driver steps by exactly one
    // frame at a time, starting at --now or the system's time; it is
    // returned. Windowed runs read the system clock (from --now when given)
    // and get null.
    static std::shared_ptr<ManualClock> Apply(const AppOptions& options);
};

}  // namespace engine
