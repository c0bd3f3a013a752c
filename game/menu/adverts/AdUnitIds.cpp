/*
 * Reads each advert id from its own GameSettings key at every call, keeping no copy here, and
 * passes a neutral default along with the key.
 */
#include "game/menu/adverts/AdUnitIds.h"

#include "game/core/GameSettings.h"

namespace LocalApplication {

std::string AdUnitIds::BannerUnitId() {
    return GameSettings::GetString("adverts.bannerUnitId", "banner.pomelin.example");
}

std::string AdUnitIds::InterstitialUnitId() {
    return GameSettings::GetString("adverts.interstitialUnitId", "interstitial.pomelin.example");
}

std::string AdUnitIds::RewardedUnitId() {
    return GameSettings::GetString("adverts.rewardedUnitId", "rewarded.pomelin.example");
}

std::string AdUnitIds::SecondaryAppId() {
    return GameSettings::GetString("adverts.secondaryAppId", "app.pomelin.example");
}

}  // namespace LocalApplication
