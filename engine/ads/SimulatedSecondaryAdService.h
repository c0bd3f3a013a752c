#pragma once
// The desktop stand-in for the second advertising service: initialising it
// always succeeds, reported from a worker thread.
#include "engine/ads/AdService.h"
#include "engine/ads/ReportThread.h"

namespace engine::ads {

class SimulatedSecondaryAdService : public SecondaryAdService {
public:
    void Initialize(const std::string& appId, bool debugLog, std::function<void(bool ok)> onDone) override;

private:
    ReportThread reports_;
};

}  // namespace engine::ads
