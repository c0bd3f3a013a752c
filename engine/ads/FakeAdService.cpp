/*
 * Answers the advertising interface from a few flags a test can change at any time. Each load or
 * request copies the flag it depends on when it is called and posts the answer to the worker in
 * Shared, so a later change of script does not alter an answer already queued. A successful show
 * sends nothing by itself: it stores a finish function in Shared, which waits there until
 * FinishShown runs it or the advert's Destroy clears it. Adverts hold Shared only weakly, so those
 * that outlive the service can no longer load or show.
 */
#include "engine/ads/FakeAdService.h"

#include <type_traits>
#include <utility>

namespace engine::ads {

// What the fake's adverts need of it once it may be gone.
struct FakeAdService::Shared {
    explicit Shared(FakeAdService* s) : service(s) {}
    FakeAdService* service;
    // Finishes the shown advert; empty when none is shown.
    std::function<void(bool earned)> finish;
    // Identifies the advert that set finish and is only compared, never dereferenced. The two are
    // set and cleared together.
    const void* shownAd = nullptr;
    // Declared last, so it is destroyed first and sends its queued reports while the other fields
    // still exist.
    ReportThread reports;
};

namespace {

using Shared = FakeAdService::Shared;

template <typename Base>
class FakeAd : public Base, public std::enable_shared_from_this<FakeAd<Base>> {
public:
    explicit FakeAd(std::weak_ptr<Shared> shared) : shared_(std::move(shared)) {}

    bool CanShow() const override { return ready_ && !shared_.expired(); }

    // Uses the advert up in either case. It fails when the advert was already used, when failShow
    // is set or when another advert still waits for FinishShown; with the service gone it returns
    // without a report.
    void Show() override {
        std::shared_ptr<Shared> s = shared_.lock();
        if (!s) return;
        auto self = this->shared_from_this();
        const bool ok = ready_ && !s->service->failShow && !s->finish;
        ready_ = false;
        if (!ok) {
            s->reports.Post([self] { self->failedToShow.Fire("scripted show failure"); });
            return;
        }
        Shared* raw = s.get();
        s->shownAd = this;
        // Holding self keeps a shown advert alive even if the caller drops it. Shared is captured
        // as a raw pointer because it stores this function, and a shared_ptr here would make it
        // own itself.
        s->finish = [raw, self](bool earned) {
            raw->finish = nullptr;
            raw->shownAd = nullptr;
            // Both reports go in one post, so earned is fired before closed on the same thread.
            raw->reports.Post([self, earned] {
                if constexpr (std::is_base_of_v<RewardedAd, Base>) {
                    if (earned) self->earned.Fire();
                } else {
                    (void)earned;
                }
                self->closed.Fire();
            });
        };
    }

    void Destroy() override {
        ready_ = false;
        std::shared_ptr<Shared> s = shared_.lock();
        // Only the advert on show may clear finish; destroying another one leaves the shown one
        // waiting. Afterwards FinishShown returns false and no closed report is sent.
        if (s && s->shownAd == this) {
            s->finish = nullptr;
            s->shownAd = nullptr;
        }
    }

private:
    std::weak_ptr<Shared> shared_;
    bool ready_ = true;
};

class FakeBanner : public BannerAd, public std::enable_shared_from_this<FakeBanner> {
public:
    explicit FakeBanner(std::weak_ptr<Shared> shared) : shared_(std::move(shared)) {}

    void Load() override {
        std::shared_ptr<Shared> s = shared_.lock();
        if (!s || destroyed_) return;
        // Set during the call and not with the report, so Show works straight after a filled Load.
        // A later Load without fill clears it but leaves a shown banner shown.
        loaded_ = s->service->fill;
        auto self = shared_from_this();
        const bool filled = loaded_;
        s->reports.Post([self, filled] {
            if (filled) {
                self->loaded.Fire();
            } else {
                self->failedToLoad.Fire("scripted no fill");
            }
        });
    }
    void Show() override { shown_ = loaded_ && !destroyed_; }
    void Hide() override { shown_ = false; }
    bool IsShown() const override { return shown_; }
    void Destroy() override {
        destroyed_ = true;
        loaded_ = shown_ = false;
    }

private:
    std::weak_ptr<Shared> shared_;
    bool loaded_ = false;
    bool shown_ = false;
    bool destroyed_ = false;
};

// Builds the advert on the calling thread and hands it over on the worker. The callback gets
// either an advert and an empty message, or null and the failure text.
template <typename Ad, typename Callback>
void Answer(const std::shared_ptr<Shared>& s, bool filled, Callback onLoaded) {
    std::shared_ptr<Ad> ad = filled ? std::make_shared<Ad>(s) : nullptr;
    s->reports.Post([ad, onLoaded = std::move(onLoaded)] {
        if (onLoaded) onLoaded(ad, ad ? std::string() : std::string("scripted no fill"));
    });
}

}  // namespace

FakeAdService::FakeAdService() : shared_(std::make_shared<Shared>(this)) {}

FakeAdService::~FakeAdService() = default;

void FakeAdService::Initialize(const AdRequestConfiguration& configuration, std::function<void(bool ok)> onDone) {
    configuration_ = configuration;
    // Records that the call was made, even when initializeOk is false and onDone hears false.
    initialized_ = true;
    const bool ok = initializeOk;
    shared_->reports.Post([ok, onDone = std::move(onDone)] {
        if (onDone) onDone(ok);
    });
}

AdRequestConfiguration FakeAdService::requestConfiguration() const { return configuration_; }

void FakeAdService::LoadInterstitial(const std::string& unitId, InterstitialLoaded onLoaded) {
    requestedUnits_.push_back(unitId);
    Answer<FakeAd<InterstitialAd>>(shared_, fill, std::move(onLoaded));
}

void FakeAdService::LoadRewarded(const std::string& unitId, RewardedLoaded onLoaded) {
    requestedUnits_.push_back(unitId);
    Answer<FakeAd<RewardedAd>>(shared_, fill, std::move(onLoaded));
}

std::shared_ptr<BannerAd> FakeAdService::CreateBanner(const std::string& unitId, BannerPosition position,
                                                      BannerSize size) {
    (void)position;
    (void)size;
    requestedUnits_.push_back(unitId);
    return std::make_shared<FakeBanner>(shared_);
}

void FakeAdService::RequestConsentStatus(std::function<void(ConsentStatus)> onStatus) {
    const ConsentStatus status = consent;
    shared_->reports.Post([status, onStatus = std::move(onStatus)] {
        if (onStatus) onStatus(status);
    });
}

void FakeAdService::ShowConsentFormIfRequired(std::function<void(ConsentStatus)> onDismissed) {
    if (consent == ConsentStatus::Required) {
        consentFormShown_ = true;
        // Changed before the status is requested below, so onDismissed receives Obtained. A second
        // call finds nothing required and only reports the status.
        consent = ConsentStatus::Obtained;
    }
    RequestConsentStatus(std::move(onDismissed));
}

bool FakeAdService::FinishShown(bool earned) {
    if (!shared_->finish) return false;
    // Run from a copy, because the function sets shared_->finish to null as its first step and
    // would otherwise destroy itself while running.
    std::function<void(bool)> finish = shared_->finish;
    finish(earned);
    return true;
}

bool FakeAdService::showing() const { return static_cast<bool>(shared_->finish); }

}  // namespace engine::ads
