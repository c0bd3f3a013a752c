#pragma once
// The desktop advertising service: a network that delivers adverts after a
// delay of foreground time, by a seeded fill draw, and shows them as a panel
// of the app's art with a countdown (SimulatedAdPanel). Every report comes
// from a worker thread, as on a real network. Create it after the world is
// set up (World::Reset drops its frame listener) and call it on the main
// thread.
#include <memory>

#include "engine/ads/AdService.h"
#include "engine/ads/SimulatedAdArt.h"
#include "engine/ads/SimulatedAdSettings.h"

namespace engine::ads {

class SimulatedAdPanel;

class SimulatedAdNetwork : public AdService {
public:
    explicit SimulatedAdNetwork(SimulatedAdSettings settings = {});
    ~SimulatedAdNetwork() override;
    SimulatedAdNetwork(const SimulatedAdNetwork&) = delete;
    SimulatedAdNetwork& operator=(const SimulatedAdNetwork&) = delete;

    // The pictures adverts shown from now on are drawn with.
    void SetArt(SimulatedAdArt art);

    void Initialize(const AdRequestConfiguration& configuration, std::function<void(bool ok)> onDone) override;
    AdRequestConfiguration requestConfiguration() const override;
    void LoadInterstitial(const std::string& unitId, InterstitialLoaded onLoaded) override;
    void LoadRewarded(const std::string& unitId, RewardedLoaded onLoaded) override;
    std::shared_ptr<BannerAd> CreateBanner(const std::string& unitId, BannerPosition position,
                                           BannerSize size) override;
    // The simulated network never needs a consent form.
    void RequestConsentStatus(std::function<void(ConsentStatus)> onStatus) override;
    void ShowConsentFormIfRequired(std::function<void(ConsentStatus)> onDismissed) override;

    // The panel of the advert being shown, or null.
    SimulatedAdPanel* shownPanel() const;

    struct State;

private:
    std::shared_ptr<State> state_;
};

}  // namespace engine::ads
