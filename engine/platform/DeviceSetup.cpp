/*
 * Passes the parsed options on to the shared device services and chooses the clock they read,
 * manual for a headless run and the system's otherwise.
 */
#include "engine/platform/DeviceSetup.h"

#include "engine/device/DeviceClock.h"
#include "engine/device/DeviceLocale.h"
#include "engine/device/Log.h"
#include "engine/device/Network.h"
#include "engine/device/Paths.h"
#include "engine/device/PlayerPrefs.h"
#include "engine/device/SystemClock.h"

namespace engine {

std::shared_ptr<ManualClock> DeviceSetup::Apply(const AppOptions& options) {
    Log::SetEnabled(options.log);
    if (!options.dataDir.empty()) Paths::SetPersistentDataPath(options.dataDir);
    // Reopened on first use, in the folder chosen above.
    PlayerPrefs::SetStore(nullptr);
    // An empty language, like an empty data folder, leaves the service's present setting alone.
    if (!options.language.empty()) DeviceLocale::Set(options.language);
    Network::SetReachability(options.offline ? NetworkReachability::NotReachable
                                             : NetworkReachability::ReachableViaLocalAreaNetwork);
    if (options.headless) {
        auto clock = std::make_shared<ManualClock>(options.now ? *options.now : SystemClock().UtcNow());
        // The device services and the caller share this one clock, so advancing the returned
        // pointer moves the time they see.
        DeviceClock::SetSource(clock);
        return clock;
    }
    DeviceClock::SetSource(std::make_shared<SystemClock>(options.now));
    return nullptr;
}

}  // namespace engine
