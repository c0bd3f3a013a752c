#pragma once
// The advertising service the game talks to. Call it on the main thread;
// every answer (callbacks and the adverts' reports) may arrive on any thread.
#include <functional>
#include <memory>
#include <string>

#include "engine/ads/AdRequestConfiguration.h"
#include "engine/ads/BannerAd.h"
#include "engine/ads/FullScreenAd.h"

namespace engine::ads {

enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };

class AdService {
public:
    // ad is null when nothing was delivered; error then says why.
    using InterstitialLoaded = std::function<void(std::shared_ptr<InterstitialAd> ad, const std::string& error)>;
    using RewardedLoaded = std::function<void(std::shared_ptr<RewardedAd> ad, const std::string& error)>;

    virtual ~AdService() = default;

    virtual void Initialize(const AdRequestConfiguration& configuration, std::function<void(bool ok)> onDone) = 0;
    virtual AdRequestConfiguration requestConfiguration() const = 0;

    virtual void LoadInterstitial(const std::string& unitId, InterstitialLoaded onLoaded) = 0;
    virtual void LoadRewarded(const std::string& unitId, RewardedLoaded onLoaded) = 0;
    // The banner starts hidden and unloaded.
    virtual std::shared_ptr<BannerAd> CreateBanner(const std::string& unitId, BannerPosition position,
                                                   BannerSize size) = 0;

    // Whether the player must be asked for consent before adverts run.
    virtual void RequestConsentStatus(std::function<void(ConsentStatus)> onStatus) = 0;
    // Shows the consent form when one is required; onDismissed runs when it
    // is gone (at once when none is required), with the status then.
    virtual void ShowConsentFormIfRequired(std::function<void(ConsentStatus)> onDismissed) = 0;
};

// The second advertising service: the game only initialises it.
class SecondaryAdService {
public:
    virtual ~SecondaryAdService() = default;
    virtual void Initialize(const std::string& appId, bool debugLog, std::function<void(bool ok)> onDone) = 0;
};

}  // namespace engine::ads
