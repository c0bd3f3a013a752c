/*
 * Loads, shows and disposes of interstitials, rewarded videos, banners and house adverts. Service
 * adverts live in a shared Slots object; the handlers given to the service hold it weakly and move
 * their work to the main loop, where they check that the manager still exists. A per-kind request
 * number rejects late load answers for interstitials, rewarded videos and banners. The usual order
 * is Start..., then CanShow..., then Show...; PauseLoader is disabled for the show and enabled
 * again when the advert ends.
 */
#include "game/menu/adverts/AdManager.h"

#include <atomic>
#include <utility>
#include <vector>

#include "engine/core/MainLoop.h"
#include "engine/device/Log.h"
#include "game/core/NetworkUtil.h"
#include "game/core/UtilRandom.h"
#include "game/core/scenes/PauseLoader.h"
#include "game/menu/adverts/AdRemoteConfig.h"
#include "game/menu/adverts/AdUnitIds.h"
#include "game/menu/adverts/LocalAd.h"
#include "game/menu/adverts/LocalAdList.h"

namespace LocalApplication {

// What the services' reports may reach: they hold it weakly, so a report
// that comes after the manager has gone finds nothing and does nothing.
struct AdManager::Slots {
    // Set to null by the destructor, so that a report already holding the slots can still tell
    // that the manager has gone.
    AdManager* owner = nullptr;
    std::shared_ptr<engine::ads::InterstitialAd> interstitial;
    std::shared_ptr<engine::ads::RewardedAd> rewardedAd;
    std::shared_ptr<engine::ads::BannerAd> banner;
    // A load answer counts only for the latest request of its kind.
    std::uint64_t interstitialRequest = 0;
    std::uint64_t rewardedRequest = 0;
    std::uint64_t bannerRequest = 0;
};

namespace {

engine::ads::AdService* adService = nullptr;
engine::ads::SecondaryAdService* secondaryService = nullptr;
// instance owns the manager that Instance() makes, while current points to the one in use, which
// may have been constructed elsewhere.
std::unique_ptr<AdManager> instance;
AdManager* current = nullptr;

// At once on the main thread, else at the start of the next frame.
void OnMainLoop(std::function<void()> action) {
    if (engine::MainLoop::IsMainThread()) {
        action();
    } else {
        // Posted actions run later, so they must capture what they need by value or weakly.
        engine::MainLoop::Post(std::move(action));
    }
}

// Detaches the two ending reports an interstitial and a rewarded video have in common; the
// rewarded video's earned report is not touched.
template <typename Ad>
void ClearReports(Ad& ad) {
    ad.closed.Clear();
    ad.failedToShow.Clear();
}

}  // namespace

AdManager* AdManager::Instance() {
    // The constructor sets current itself. An older instance replaced here leaves current alone,
    // because its destructor clears it only when it points to that very manager.
    if (!current) instance = std::make_unique<AdManager>();
    return current;
}

void AdManager::SetServices(engine::ads::AdService* service, engine::ads::SecondaryAdService* secondary) {
    adService = service;
    secondaryService = secondary;
}

void AdManager::Reset() {
    instance.reset();
    // Also forgets a manager that was constructed elsewhere, without destroying it.
    current = nullptr;
}

AdManager::AdManager() : slots_(std::make_shared<Slots>()) {
    slots_->owner = this;
    current = this;
}

AdManager::~AdManager() {
    if (slots_->interstitial) slots_->interstitial->Destroy();
    if (slots_->rewardedAd) slots_->rewardedAd->Destroy();
    if (slots_->banner) slots_->banner->Destroy();
    // A close action may destroy the manager while its report still holds the slots, so the owner
    // is cleared as well as the slots released.
    slots_->owner = nullptr;
    if (current == this) current = nullptr;
}

void AdManager::Init() {
    if (secondaryService) {
        secondaryService->Initialize(AdUnitIds::SecondaryAppId(), true, [](bool ok) {
            engine::Log::Info("result = ", ok ? "True" : "False");
        });
    }
    if (adService) {
        // Every request is tagged for a young audience, whatever the region.
        engine::ads::AdRequestConfiguration configuration;
        configuration.childDirected = true;
        configuration.maxContentRating = engine::ads::MaxAdContentRating::G;
        adService->Initialize(configuration, {});
    }
}

// Interstitials

bool AdManager::StartInterstitialLoading(bool isDebugShowAd) {
    if (!NetworkUtil::IsNetworkConnected()) return false;
    if (slots_->interstitial) DestroyInterstitial();
    if (!adService) return true;
    // Each load takes a new number. If request 2 starts before answer 1 arrives, answer 1 finds
    // the counter at 2 and its advert is destroyed.
    const std::uint64_t request = ++slots_->interstitialRequest;
    std::weak_ptr<Slots> weak = slots_;
    adService->LoadInterstitial(
        AdUnitIds::InterstitialUnitId(),
        [weak, request, isDebugShowAd](std::shared_ptr<engine::ads::InterstitialAd> ad, const std::string&) {
            OnMainLoop([weak, request, isDebugShowAd, ad] {
                auto slots = weak.lock();
                if (!slots || !slots->owner || slots->interstitialRequest != request) {
                    if (ad) ad->Destroy();
                    return;
                }
                slots->interstitial = ad;
                if (!ad) {
                    // The slot is already empty here, so this call only switches the resume loader
                    // back on.
                    slots->owner->DestroyInterstitial();
                } else if (isDebugShowAd) {
                    slots->owner->ShowInterstitial({});
                }
            });
        });
    return true;
}

bool AdManager::CanShowInterstitial() const { return slots_->interstitial && slots_->interstitial->CanShow(); }

bool AdManager::ShowInterstitial(std::function<void()> onAdClose) {
    if (!CanShowInterstitial()) return false;
    std::shared_ptr<engine::ads::InterstitialAd> ad = slots_->interstitial;
    std::weak_ptr<Slots> weak = slots_;
    // The report is stored inside the advert itself, so a strong pointer in it would make the
    // advert keep itself alive.
    std::weak_ptr<engine::ads::InterstitialAd> weakAd = ad;
    // Closed and failedToShow may come from different threads; the atomic exchange lets just the
    // first of them through.
    auto closedOnce = std::make_shared<std::atomic<bool>>(false);
    // A show that fails ends the advert as a close does, so the caller's
    // waiting screen never stays up.
    auto report = [weak, weakAd, closedOnce, onAdClose = std::move(onAdClose)] {
        if (closedOnce->exchange(true)) return;
        if (auto shown = weakAd.lock()) ClearReports(*shown);
        OnMainLoop([weak, weakAd, onAdClose] {
            auto slots = weak.lock();
            if (!slots || !slots->owner) return;
            // The resume loader is back on before the caller's action runs, so that action may
            // already change scenes or start another advert.
            PauseLoader::SetEnabledIfExisting(true);
            if (onAdClose) onAdClose();
            // The caller may have loaded the next one meanwhile.
            if (slots->owner && slots->interstitial && slots->interstitial == weakAd.lock()) {
                // Reached only if the slot still holds the advert that was shown; one loaded
                // inside onAdClose stays.
                slots->owner->DestroyInterstitial();
            }
        });
    };
    ad->closed.Set(report);
    ad->failedToShow.Set([report](const std::string&) { report(); });
    // Both reports are attached before Show, so an advert that fails at once is still reported.
    OnMainLoop([] { PauseLoader::SetEnabledIfExisting(false); });
    ad->Show();
    return true;
}

void AdManager::DestroyInterstitial() {
    OnMainLoop([] { PauseLoader::SetEnabledIfExisting(true); });
    // The slot is emptied and the reports detached before Destroy, so a close raised by the
    // destruction neither finds the advert again nor runs the show's onAdClose.
    if (auto ad = std::exchange(slots_->interstitial, nullptr)) {
        ClearReports(*ad);
        ad->Destroy();
    }
}

// Rewarded videos

bool AdManager::StartRewardVideoLoading() {
    if (!NetworkUtil::IsNetworkConnected()) return false;
    if (!adService) return true;
    const std::uint64_t request = ++slots_->rewardedRequest;
    std::weak_ptr<Slots> weak = slots_;
    adService->LoadRewarded(AdUnitIds::RewardedUnitId(),
                            [weak, request](std::shared_ptr<engine::ads::RewardedAd> ad, const std::string&) {
                                OnMainLoop([weak, request, ad] {
                                    auto slots = weak.lock();
                                    if (!slots || slots->rewardedRequest != request) {
                                        if (ad) ad->Destroy();
                                        return;
                                    }
                                    // A failed load stores null, after which CanShowRewardVideo
                                    // answers false.
                                    slots->rewardedAd = ad;
                                });
                            });
    return true;
}

bool AdManager::CanShowRewardVideo() const { return slots_->rewardedAd && slots_->rewardedAd->CanShow(); }

bool AdManager::ShowRewardVideo(std::function<void(bool isRewarded)> onAdClosed, std::function<void()> onShowFailed) {
    if (!CanShowRewardVideo()) return false;
    std::shared_ptr<engine::ads::RewardedAd> ad = slots_->rewardedAd;
    std::weak_ptr<Slots> weak = slots_;
    std::weak_ptr<engine::ads::RewardedAd> weakAd = ad;
    // The reward and the ending are separate reports: earned only sets this flag, and the closed
    // report passes it on to the caller.
    auto earned = std::make_shared<std::atomic<bool>>(false);
    auto endedOnce = std::make_shared<std::atomic<bool>>(false);
    // Runs on the main loop for whichever report comes first.
    auto end = [weak, weakAd](std::function<void()> then) {
        auto slots = weak.lock();
        if (!slots || !slots->owner) return;
        // The used video leaves the slot before the caller's action runs, so that action sees none
        // ready and may load the next. A different video already in the slot is kept.
        if (slots->rewardedAd && slots->rewardedAd == weakAd.lock()) slots->rewardedAd.reset();
        PauseLoader::SetEnabledIfExisting(true);
        if (then) then();
    };
    ad->earned.Set([earned] { earned->store(true); });
    ad->closed.Set([weakAd, earned, endedOnce, end, onAdClosed = std::move(onAdClosed)] {
        if (endedOnce->exchange(true)) return;
        if (auto shown = weakAd.lock()) ClearReports(*shown);
        OnMainLoop([earned, end, onAdClosed] {
            end([&] {
                // The flag is read when the action runs, not when the close is reported, so a
                // reward reported between the two still counts.
                if (onAdClosed) onAdClosed(earned->load());
            });
        });
    });
    ad->failedToShow.Set([weakAd, endedOnce, end, onShowFailed = std::move(onShowFailed)](const std::string&) {
        // Shares endedOnce with the closed report, so either onAdClosed or onShowFailed is called,
        // not both.
        if (endedOnce->exchange(true)) return;
        if (auto shown = weakAd.lock()) ClearReports(*shown);
        OnMainLoop([end, onShowFailed] { end(onShowFailed); });
    });
    // Switched directly, without OnMainLoop, so this method has to be called on the main thread.
    PauseLoader::SetEnabledIfExisting(false);
    ad->Show();
    return true;
}

void AdManager::DestroyRewardedAd() {
    if (auto ad = std::exchange(slots_->rewardedAd, nullptr)) {
        ClearReports(*ad);
        // ClearReports leaves earned alone, so it is detached separately here.
        ad->earned.Clear();
        ad->Destroy();
    }
}

// House adverts

bool AdManager::StartLocalAd(AdType adType, std::function<void()> onAdLoaded) {
    // MinValue stands for no time limit.
    return StartLocalAd(adType, engine::TimeSpan::MinValue(), std::move(onAdLoaded));
}

bool AdManager::StartLocalAd(AdType adType, engine::TimeSpan timeout, std::function<void()> onAdLoaded) {
    std::vector<std::shared_ptr<IAdData>> entries;
    if (NetworkUtil::IsNetworkConnected()) {
        // With a network the held advert goes together with its panel, even if no remote entry
        // turns up afterwards.
        DestroyLocalAd();
        if (const AdRemoteConfig* config = AdRemoteConfig::Instance()) {
            // Every type other than vkGoods draws from the game list.
            const auto& remote = adType == AdType::vkGoods ? config->goodsList() : config->gameList();
            entries.assign(remote.begin(), remote.end());
        }
    }
    if (entries.empty()) {
        // The built-in list serves when offline, when there is no remote configuration, and when
        // the chosen remote list is empty.
        const auto& builtIn = LocalAdList::AdList();
        entries.assign(builtIn.begin(), builtIn.end());
    }
    // Offline the held advert is replaced, its panel (if shown) left as is.
    localAd_.reset();
    // With no entry at all nothing is held; the callers' own time limits
    // report the failure.
    if (entries.empty()) return true;
    // RandomChoice needs at least one entry, which the check above ensures. The advert is held
    // before Load starts, so localAd() already returns it while the picture is loading.
    localAd_ = std::make_unique<LocalAd>(Util::RandomChoice(entries));
    localAd_->Load(timeout, std::move(onAdLoaded));
    return true;
}

bool AdManager::CanShowLocalAd() const { return localAd_ && localAd_->isLoaded(); }

void AdManager::ShowLocalAd(std::function<void()> onAdClose) {
    if (!CanShowLocalAd()) return;
    PauseLoader::SetEnabledIfExisting(false);
    std::weak_ptr<Slots> weak = slots_;
    // The id tells the close action which advert it belongs to. If another has taken its place by
    // then, that one is not destroyed.
    const std::uint64_t shown = localAd_->id();
    localAd_->Show([weak, shown, onAdClose = std::move(onAdClose)] {
        PauseLoader::SetEnabledIfExisting(true);
        auto slots = weak.lock();
        if (!slots || !slots->owner) return;
        AdManager* owner = slots->owner;
        // The closed advert goes before onAdClose runs, so an advert the caller starts there is
        // not the one being destroyed.
        if (owner->localAd_ && owner->localAd_->id() == shown) owner->DestroyLocalAd();
        if (onAdClose) onAdClose();
    });
    // Without its panel (no template) nothing covers the game.
    if (localAd_ && !localAd_->panel()) PauseLoader::SetEnabledIfExisting(true);
}

void AdManager::DestroyLocalAd() {
    // Leaving early also ends a second call that comes from the panel's own removal.
    if (!localAd_) return;
    // Forgotten before its panel goes, so the panel's watch finds nothing
    // left to destroy.
    std::unique_ptr<LocalAd> ad = std::move(localAd_);
    ad->DestroyPanel();
}

// Banners

bool AdManager::StartBannerLoading(engine::ads::BannerPosition position, engine::ads::BannerSize size,
                                   bool showAtOnce) {
    if (!NetworkUtil::IsNetworkConnected()) return false;
    if (slots_->banner) DestroyBanner();
    if (!adService) return true;
    auto banner = adService->CreateBanner(AdUnitIds::BannerUnitId(), position, size);
    // True again means not refused: without a banner from the service nothing is held and no
    // report will come.
    if (!banner) return true;
    slots_->banner = banner;
    const std::uint64_t request = ++slots_->bannerRequest;
    std::weak_ptr<Slots> weak = slots_;
    // Used for a failed load and for the end of a full-screen view. The request number keeps a
    // delayed report of a replaced banner from destroying its successor.
    auto drop = [weak, request] {
        OnMainLoop([weak, request] {
            auto slots = weak.lock();
            if (slots && slots->owner && slots->bannerRequest == request) slots->owner->DestroyBanner();
        });
    };
    banner->failedToLoad.Set([drop](const std::string&) { drop(); });
    banner->fullScreenClosed.Set(drop);
    banner->loaded.Set([weak, request, showAtOnce] {
        OnMainLoop([weak, request, showAtOnce] {
            auto slots = weak.lock();
            if (!slots || !slots->owner || slots->bannerRequest != request) return;
            if (showAtOnce) {
                slots->owner->ShowBanner();
            } else {
                // Hiding also switches the resume loader on, so a banner loaded in advance does
                // not leave it off.
                slots->owner->HideBanner();
            }
        });
    });
    // Load comes last, once the banner is held and its reports are attached; otherwise an
    // immediate answer would be lost.
    banner->Load();
    return true;
}

void AdManager::ShowBanner() {
    if (!slots_->banner) return;
    PauseLoader::SetEnabledIfExisting(false);
    slots_->banner->Show();
}

void AdManager::HideBanner() {
    if (!slots_->banner) return;
    PauseLoader::SetEnabledIfExisting(true);
    slots_->banner->Hide();
}

void AdManager::DestroyBanner() {
    OnMainLoop([] { PauseLoader::SetEnabledIfExisting(true); });
    if (auto banner = std::exchange(slots_->banner, nullptr)) {
        // The reports are detached first, so that hiding and destroying cannot set off another
        // drop.
        banner->loaded.Clear();
        banner->failedToLoad.Clear();
        banner->fullScreenClosed.Clear();
        banner->Hide();
        banner->Destroy();
    }
}

}  // namespace LocalApplication
