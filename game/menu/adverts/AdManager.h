#pragma once
// The game's one door to the advertising service: interstitials, rewarded
// videos and the house advert (LocalAd), with the resume loader switched off
// while the player is inside an advert. The service's reports may arrive on
// any thread; everything that touches the game runs on the main loop.
//
// A shown advert runs its close action at most once, whatever reports
// follow; a report that arrives while the app is paused runs after the
// resume.
#include <functional>
#include <memory>

#include "engine/ads/AdService.h"
#include "engine/device/TimeSpan.h"
#include "game/menu/adverts/AdType.h"

namespace LocalApplication {

class LocalAd;

class AdManager {
public:
    // The run's instance, made on first use.
    static AdManager* Instance();
    // The app's advertising services (either may be null: nothing then
    // loads and Init initialises nothing). Set before Init.
    static void SetServices(engine::ads::AdService* service, engine::ads::SecondaryAdService* secondary);
    // Forgets the instance and its adverts (tests, and the app's shutdown).
    static void Reset();

    AdManager();
    ~AdManager();
    AdManager(const AdManager&) = delete;
    AdManager& operator=(const AdManager&) = delete;

    // Initialises both services: the second one with its app id, the first
    // with every request child-directed and the content rating G.
    void Init();

    // Interstitial. Loading is refused (false) without a network.
    bool StartInterstitialLoading(bool isDebugShowAd = false);
    bool CanShowInterstitial() const;
    // True when an advert was shown. onAdClose runs once on the main loop
    // after the advert has closed, or failed to show (which counts as a
    // close); nothing runs when none could be shown.
    bool ShowInterstitial(std::function<void()> onAdClose);
    void DestroyInterstitial();

    // Rewarded video. Loading is refused (false) without a network.
    bool StartRewardVideoLoading();
    bool CanShowRewardVideo() const;
    // True when an advert was shown. onAdClosed(isRewarded) runs once on the
    // main loop after it has closed, with the resume loader back on. When it
    // fails to show, onShowFailed runs instead (on the main loop, resume
    // loader back on) and onAdClosed never does.
    bool ShowRewardVideo(std::function<void(bool isRewarded)> onAdClosed, std::function<void()> onShowFailed = {});
    void DestroyRewardedAd();

    // House adverts. The form without a time limit waits for the picture
    // as long as it takes; onAdLoaded (may be empty) runs once the picture
    // is there, never inside the call.
    bool StartLocalAd(AdType adType, std::function<void()> onAdLoaded);
    bool StartLocalAd(AdType adType, engine::TimeSpan timeout, std::function<void()> onAdLoaded);
    bool CanShowLocalAd() const;
    // Does nothing unless a house advert is held and loaded; onAdClose (may
    // be empty) runs once after it has been closed.
    void ShowLocalAd(std::function<void()> onAdClose);
    void DestroyLocalAd();
    // The held house advert, or null.
    LocalAd* localAd() const { return localAd_.get(); }

    // Banners; nothing in the game shows one.
    bool StartBannerLoading(engine::ads::BannerPosition position = engine::ads::BannerPosition::Bottom,
                            engine::ads::BannerSize size = {},
                            bool showAtOnce = true);
    void ShowBanner();
    void HideBanner();
    void DestroyBanner();

private:
    struct Slots;
    std::shared_ptr<Slots> slots_;
    std::unique_ptr<LocalAd> localAd_;
};

}  // namespace LocalApplication
