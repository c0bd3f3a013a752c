/*
 * Reports success through reports_ rather than from within Initialize, ignores both other
 * arguments, and skips an empty callback.
 */
#include "engine/ads/SimulatedSecondaryAdService.h"

#include <utility>

namespace engine::ads {

void SimulatedSecondaryAdService::Initialize(const std::string& appId, bool debugLog,
                                             std::function<void(bool ok)> onDone) {
    (void)appId;
    (void)debugLog;
    reports_.Post([onDone = std::move(onDone)] {
        if (onDone) onDone(true);
    });
}

}  // namespace engine::ads
