#pragma once
// A scripted advertising service for tests of the code above it. Loads
// answer at once and shown adverts wait until the test finishes them; every
// answer comes from a worker thread, registered with PendingWork, so a test
// waits for it with PendingWork::WaitIdle (or a headless frame) and sees
// the same threading as on a real network.
#include <memory>
#include <string>
#include <vector>

#include "engine/ads/AdService.h"
#include "engine/ads/ReportThread.h"

namespace engine::ads {

class FakeAdService : public AdService {
public:
    // The script; change it at any time.
    bool fill = true;          // loads deliver an advert
    bool failShow = false;     // showing reports failedToShow
    bool initializeOk = true;  // what Initialize reports
    ConsentStatus consent = ConsentStatus::NotRequired;

    FakeAdService();
    ~FakeAdService() override;

    void Initialize(const AdRequestConfiguration& configuration, std::function<void(bool ok)> onDone) override;
    AdRequestConfiguration requestConfiguration() const override;
    void LoadInterstitial(const std::string& unitId, InterstitialLoaded onLoaded) override;
    void LoadRewarded(const std::string& unitId, RewardedLoaded onLoaded) override;
    std::shared_ptr<BannerAd> CreateBanner(const std::string& unitId, BannerPosition position,
                                           BannerSize size) override;
    void RequestConsentStatus(std::function<void(ConsentStatus)> onStatus) override;
    // A required form is answered as if the player agreed.
    void ShowConsentFormIfRequired(std::function<void(ConsentStatus)> onDismissed) override;

    // The player leaves the advert being shown: earned (for a rewarded
    // advert) then closed are reported. False when none is shown.
    bool FinishShown(bool earned);
    bool showing() const;
    bool initialized() const { return initialized_; }
    // Unit ids asked for, in order.
    const std::vector<std::string>& requestedUnits() const { return requestedUnits_; }
    bool consentFormShown() const { return consentFormShown_; }

    struct Shared;

private:
    std::shared_ptr<Shared> shared_;
    AdRequestConfiguration configuration_;
    bool initialized_ = false;
    bool consentFormShown_ = false;
    std::vector<std::string> requestedUnits_;
};

}  // namespace engine::ads
