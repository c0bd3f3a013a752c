#pragma once
// An advert that covers the screen until the player closes it. Its methods
// are called on the main thread; its reports may arrive on any thread.
#include <string>

#include "engine/ads/AdReport.h"

namespace engine::ads {

class FullScreenAd {
public:
    virtual ~FullScreenAd() = default;

    // Loaded, not shown yet and not destroyed.
    virtual bool CanShow() const = 0;
    // Shows the advert; it is used up whether it shows or fails.
    virtual void Show() = 0;
    // Forgets the advert; a shown one is taken off the screen with no report.
    virtual void Destroy() = 0;

    AdReport<> closed;
    AdReport<std::string> failedToShow;
};

class InterstitialAd : public FullScreenAd {};

class RewardedAd : public FullScreenAd {
public:
    // Sent before closed when the player has watched long enough.
    AdReport<> earned;
};

}  // namespace engine::ads
