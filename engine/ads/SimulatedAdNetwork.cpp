/*
 * Plays an advertising network on the main thread's frame loop. Loads wait in State with a due
 * time on a clock that Tick advances only while the world is not paused; when one falls due, Tick
 * draws whether it is filled and its answer posts the result to the report thread. Showing a
 * full-screen advert puts a panel in State, one at a time, and Tick then drives its countdown.
 * Adverts, banners and waiting loads refer to State weakly or by raw pointer, so the network alone
 * keeps it alive between calls.
 */
#include "engine/ads/SimulatedAdNetwork.h"

#include <algorithm>
#include <random>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/ads/ReportThread.h"
#include "engine/ads/SimulatedAdPanel.h"
#include "engine/ads/SimulatedBannerStrip.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"

namespace engine::ads {

struct SimulatedAdNetwork::State {
    struct PendingLoad {
        double due;
        std::function<void(bool filled)> answer;
    };

    // Frame steps of 1/30 s do not add up to whole seconds exactly.
    static constexpr double kSlack = 1e-6;

    explicit State(SimulatedAdSettings s) : settings(s), rng(s.seed) {}

    // Rates of 1 and above or 0 and below are settled without using the generator; NaN counts as
    // no fill. In between, each load takes one draw, so the results depend on the seed and on the
    // order in which loads fall due.
    bool DrawFill() {
        if (settings.fillRate >= 1.0) return true;
        if (!(settings.fillRate > 0.0)) return false;
        return std::uniform_real_distribution<double>(0.0, 1.0)(rng) < settings.fillRate;
    }

    // The answer never runs inside this call. Even with a zero or negative loadSeconds it waits
    // for the next Tick that is not paused.
    void Load(std::function<void(bool filled)> answer) {
        loads.push_back({foreground + std::max(0.0, settings.loadSeconds), std::move(answer)});
    }

    // One frame: only foreground time counts, so a pause stops loads and
    // the countdown alike.
    void Tick() {
        if (World::IsPaused()) return;
        const double step = Time::unscaledDeltaTime();
        foreground += step;
        std::vector<PendingLoad> due;
        // Loads still waiting stay in front and due ones move to the back, both in request order,
        // which keeps the fill draws repeatable. For a load due at 1.0, a clock at 0.9999999 after
        // thirty steps of 1/30 s is within kSlack, so it is answered in that frame and not the
        // next.
        auto it = std::stable_partition(loads.begin(), loads.end(),
                                        [this](const PendingLoad& l) { return l.due > foreground + kSlack; });
        std::move(it, loads.end(), std::back_inserter(due));
        // The due loads leave the list before any answer runs, so none is answered twice.
        loads.erase(it, loads.end());
        for (PendingLoad& l : due) l.answer(DrawFill());
        // The key is taken only while a panel is open; otherwise it is left for the screens.
        if (panel) panel->Advance(step, Input::TakeKeyDown(KeyCode::Escape));
    }

    SimulatedAdSettings settings;
    SimulatedAdArt art;
    AdRequestConfiguration configuration;
    std::mt19937 rng;
    double foreground = 0;
    std::vector<PendingLoad> loads;
    std::unique_ptr<SimulatedAdPanel> panel;
    // The advert that opened the panel, kept only for comparison in Destroy.
    const void* panelOwner = nullptr;
    PhaseListenerId tick = 0;
    // Last, so it sends what is queued before the rest goes.
    ReportThread reports;
};

namespace {

using State = SimulatedAdNetwork::State;

// An interstitial or a rewarded advert of the simulated network.
template <typename Base>
class SimulatedAd : public Base, public std::enable_shared_from_this<SimulatedAd<Base>> {
public:
    // Known at compile time, because only RewardedAd has the earned report that Show refers to.
    static constexpr bool kRewarded = std::is_base_of_v<RewardedAd, Base>;

    explicit SimulatedAd(std::weak_ptr<State> state) : state_(std::move(state)) {}

    bool CanShow() const override { return ready_ && !state_.expired(); }

    void Show() override {
        std::shared_ptr<State> s = state_.lock();
        if (!s) return;
        auto self = this->shared_from_this();
        // Every failure uses the advert up, including an attempt made while another is showing.
        // The first matching reason is reported, so a used advert says it is not ready even if a
        // panel is open.
        if (!ready_ || s->settings.failShow || s->panel) {
            const char* why = !ready_    ? "the advert is not ready"
                              : s->panel ? "another advert is showing"
                                         : "show failed";
            ready_ = false;
            s->reports.Post([self, why] { self->failedToShow.Fire(why); });
            return;
        }
        ready_ = false;
        const double seconds = kRewarded ? s->settings.rewardSeconds : s->settings.interstitialSeconds;
        State* raw = s.get();
        // The handlers keep the advert alive while its panel is up. They hold State as a raw
        // pointer because State owns the panel, and so the handlers; a shared_ptr would form a
        // cycle.
        auto onZero = [raw, self] {
            if constexpr (kRewarded) raw->reports.Post([self] { self->earned.Fire(); });
        };
        auto onClose = [raw, self] {
            // This destroys the panel that is calling. It works because the panel moves this
            // handler out of itself before running it, so raw and self stay valid for the lines
            // below.
            raw->panel.reset();
            raw->panelOwner = nullptr;
            raw->reports.Post([self] { self->closed.Fire(); });
        };
        // Set before the panel is built, because a countdown of zero seconds already runs onZero
        // inside the constructor.
        s->panelOwner = this;
        s->panel = std::make_unique<SimulatedAdPanel>(s->art, seconds, onZero, onClose);
    }

    void Destroy() override {
        ready_ = false;
        std::shared_ptr<State> s = state_.lock();
        // Only the owner may take the panel down. Resetting it does not run onClose, so closed is
        // not reported.
        if (s && s->panelOwner == this) {
            s->panel.reset();
            s->panelOwner = nullptr;
        }
    }

private:
    std::weak_ptr<State> state_;
    bool ready_ = true;
};

class SimulatedBanner : public BannerAd, public std::enable_shared_from_this<SimulatedBanner> {
public:
    SimulatedBanner(std::weak_ptr<State> state, BannerPosition position, BannerSize size)
        : state_(std::move(state)), position_(position), size_(size) {}

    void Load() override {
        std::shared_ptr<State> s = state_.lock();
        if (!s || destroyed_) return;
        // A waiting load does not keep the banner alive. If the banner is dropped or destroyed
        // before the load falls due, neither report is sent.
        std::weak_ptr<SimulatedBanner> weak = shared_from_this();
        State* raw = s.get();
        s->Load([weak, raw](bool filled) {
            auto self = weak.lock();
            if (!self || self->destroyed_) return;
            // Set in Tick before the report is posted, so a handler of loaded finds the banner
            // ready. A reload without fill clears it, but a strip already on screen stays until
            // Hide or Destroy.
            self->loaded_ = filled;
            raw->reports.Post([self, filled] {
                if (filled) {
                    self->loaded.Fire();
                } else {
                    self->failedToLoad.Fire("no fill");
                }
            });
        });
    }

    void Show() override {
        std::shared_ptr<State> s = state_.lock();
        // A second Show keeps the existing strip, so art set meanwhile appears only after Hide and
        // another Show.
        if (!s || !loaded_ || destroyed_ || strip_) return;
        strip_ = std::make_unique<SimulatedBannerStrip>(s->art.picture, position_, size_);
    }
    void Hide() override { strip_.reset(); }
    bool IsShown() const override { return strip_ != nullptr; }
    void Destroy() override {
        destroyed_ = true;
        loaded_ = false;
        strip_.reset();
    }

private:
    std::weak_ptr<State> state_;
    BannerPosition position_;
    BannerSize size_;
    bool loaded_ = false;
    bool destroyed_ = false;
    std::unique_ptr<SimulatedBannerStrip> strip_;
};

// Queues a load that makes the advert only once it is filled, on the main thread inside Tick. The
// callback then runs on the worker with the advert and an empty message, or with null and the
// reason. Loads still waiting when the network is destroyed are dropped without an answer.
template <typename Ad, typename Callback>
void LoadFullScreen(const std::shared_ptr<State>& s, Callback onLoaded) {
    std::weak_ptr<State> weak = s;
    State* raw = s.get();
    s->Load([weak, raw, onLoaded = std::move(onLoaded)](bool filled) {
        std::shared_ptr<Ad> ad = filled ? std::make_shared<Ad>(weak) : nullptr;
        raw->reports.Post([onLoaded, ad] {
            if (onLoaded) onLoaded(ad, ad ? std::string() : std::string("no fill"));
        });
    });
}

}  // namespace

SimulatedAdNetwork::SimulatedAdNetwork(SimulatedAdSettings settings) : state_(std::make_shared<State>(settings)) {
    State* raw = state_.get();
    // In the input phase, before any scene's Update: the back key an open
    // advert takes is not seen by the screen under it.
    state_->tick = PlayerLoop::Add(FramePhase::Input, [raw] { raw->Tick(); });
}

SimulatedAdNetwork::~SimulatedAdNetwork() {
    // The listener holds a raw pointer to State, so it has to be removed before State can go.
    PlayerLoop::Remove(state_->tick);
    state_->panel.reset();
}

void SimulatedAdNetwork::SetArt(SimulatedAdArt art) { state_->art = std::move(art); }

void SimulatedAdNetwork::Initialize(const AdRequestConfiguration& configuration,
                                    std::function<void(bool ok)> onDone) {
    state_->configuration = configuration;
    state_->reports.Post([onDone = std::move(onDone)] {
        if (onDone) onDone(true);
    });
}

AdRequestConfiguration SimulatedAdNetwork::requestConfiguration() const { return state_->configuration; }

void SimulatedAdNetwork::LoadInterstitial(const std::string& unitId, InterstitialLoaded onLoaded) {
    (void)unitId;
    LoadFullScreen<SimulatedAd<InterstitialAd>>(state_, std::move(onLoaded));
}

void SimulatedAdNetwork::LoadRewarded(const std::string& unitId, RewardedLoaded onLoaded) {
    (void)unitId;
    LoadFullScreen<SimulatedAd<RewardedAd>>(state_, std::move(onLoaded));
}

std::shared_ptr<BannerAd> SimulatedAdNetwork::CreateBanner(const std::string& unitId, BannerPosition position,
                                                           BannerSize size) {
    (void)unitId;
    return std::make_shared<SimulatedBanner>(state_, position, size);
}

void SimulatedAdNetwork::RequestConsentStatus(std::function<void(ConsentStatus)> onStatus) {
    state_->reports.Post([onStatus = std::move(onStatus)] {
        if (onStatus) onStatus(ConsentStatus::NotRequired);
    });
}

void SimulatedAdNetwork::ShowConsentFormIfRequired(std::function<void(ConsentStatus)> onDismissed) {
    RequestConsentStatus(std::move(onDismissed));
}

// Not owned by the caller: the pointer is valid only until the advert is closed or destroyed, or
// the network ends.
SimulatedAdPanel* SimulatedAdNetwork::shownPanel() const { return state_->panel.get(); }

}  // namespace engine::ads
