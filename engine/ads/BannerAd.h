#pragma once
// A strip advert at the top or bottom of the screen. Loading answers with
// loaded or failedToLoad on any thread; showing and hiding are immediate.
#include <string>

#include "engine/ads/AdReport.h"

namespace engine::ads {

enum class BannerPosition { Top, Bottom };

// In reference pixels of the portrait screen.
struct BannerSize {
    int width = 320;
    int height = 50;
};

class BannerAd {
public:
    virtual ~BannerAd() = default;
    virtual void Load() = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual bool IsShown() const = 0;
    virtual void Destroy() = 0;

    AdReport<> loaded;
    AdReport<std::string> failedToLoad;
    // A full-screen page the banner opened has closed again.
    AdReport<> fullScreenClosed;
};

}  // namespace engine::ads
