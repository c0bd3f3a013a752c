#pragma once
// The advertising service's unit ids and the second service's app id. They
// are settings ("adverts.*" in settings.json) with neutral defaults, so a
// real account's ids never live in the code. Never log them.
#include <string>

namespace LocalApplication {

class AdUnitIds {
public:
    static std::string BannerUnitId();
    static std::string InterstitialUnitId();
    static std::string RewardedUnitId();
    static std::string SecondaryAppId();

    // One account serves every platform of the desktop build.
    static std::string BannerUnitIdAndroid() { return BannerUnitId(); }
    static std::string InterstitialUnitIdAndroid() { return InterstitialUnitId(); }
    static std::string RewardedUnitIdAndroid() { return RewardedUnitId(); }
    static std::string SecondaryAppIdAndroid() { return SecondaryAppId(); }
};

}  // namespace LocalApplication
