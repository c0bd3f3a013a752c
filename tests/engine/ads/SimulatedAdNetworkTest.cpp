/*
 * Runs the simulated advert network frame by frame inside a headless pointer scene, with loading
 * and countdowns driven by frames rather than by a script. Make builds the scene, then the network
 * and its artwork; Load and LoadAndShow bring an advert to the state a test needs; Frames moves
 * time on and lets the reports of each frame land. Taps and the back key go through the scene, and
 * the results are read from the shown panel and from the shared log. Since Take empties that log,
 * the order of the Take calls is part of each check.
 */
#include "engine/ads/SimulatedAdNetwork.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>

#include "AdReportLog.h"
#include "engine/ads/SimulatedAdPanel.h"
#include "engine/ads/SimulatedSecondaryAdService.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/PointerScene.h"

namespace {

using adstest::AdReportLog;
using adstest::LoadSlot;
using engine::ads::FullScreenAd;
using engine::ads::InterstitialAd;
using engine::ads::RewardedAd;
using engine::ads::SimulatedAdNetwork;
using engine::ads::SimulatedAdSettings;
using Reports = std::vector<std::string>;

// Frames per second, so n * kFps frames stand for n seconds; one kFps is also the time a load
// takes.
constexpr int kFps = 30;
// A small portrait screen: the panel scales to it, and every frame draws it.
constexpr int kWidth = 150;
constexpr int kHeight = 267;
const engine::Vector2 kMiddle{kWidth / 2.0f, kHeight / 2.0f};

class SimulatedAdNetworkTest : public ::testing::Test {
protected:
    // The scene comes first: it starts a clean world the network then hooks into.
    void Make(SimulatedAdSettings settings = {}) {
        scene_.emplace(kWidth, kHeight);
        network_ = std::make_unique<SimulatedAdNetwork>(settings);
        auto texture = std::make_shared<engine::Texture2D>(8, 8);
        engine::ads::SimulatedAdArt art;
        art.picture = engine::Sprite::Create(texture, engine::Rect(0, 0, 8, 8));
        art.close = engine::Sprite::Create(texture, engine::Rect(0, 0, 4, 4));
        for (auto& digit : art.digits) digit = engine::Sprite::Create(texture, engine::Rect(4, 4, 4, 4));
        network_->SetArt(art);
    }
    // Undoes Make in reverse, the network before the scene it hooks into. One test calls this by
    // hand in a loop and the framework calls it again at the end, which works because resetting an
    // empty pointer or optional does nothing.
    void TearDown() override {
        network_.reset();
        scene_.reset();
    }

    // Frames of 1/30 s, each followed by the reports it sent.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            scene_->Idle();
            engine::PendingWork::WaitIdle(5.0);
        }
    }

    // Runs a full second of frames, so the answer arrives while the local slot its receiver writes
    // to still exists. Expects the log to hold "loaded" and nothing else, so a caller must have
    // taken earlier reports first. Returns null on no fill; otherwise the advert is already
    // watched.
    template <typename Ad>
    std::shared_ptr<Ad> Load() {
        LoadSlot<Ad> slot;
        if constexpr (std::is_same_v<Ad, RewardedAd>) {
            network_->LoadRewarded("unit", slot.Receiver(log_));
        } else {
            network_->LoadInterstitial("unit", slot.Receiver(log_));
        }
        Frames(kFps);
        EXPECT_EQ(log_.Take(), Reports{"loaded"});
        if (slot.ad) log_.Watch(*slot.ad);
        return slot.ad;
    }

    // Runs no frame after Show, so a caller's next Frames(n) counts from the very start of the
    // countdown.
    std::shared_ptr<FullScreenAd> LoadAndShow(bool rewarded) {
        std::shared_ptr<FullScreenAd> ad;
        if (rewarded) {
            ad = Load<RewardedAd>();
        } else {
            ad = Load<InterstitialAd>();
        }
        EXPECT_NE(ad, nullptr);
        if (ad) ad->Show();
        return ad;
    }

    engine::ads::SimulatedAdPanel* panel() const { return network_->shownPanel(); }

    static engine::Vector2 Centre(engine::Component* c) {
        engine::Vector3 corners[4];
        // Corners 0 and 2 lie opposite each other, so their mean is the centre wherever the pivot
        // is.
        static_cast<engine::RectTransform*>(c->transform())->GetWorldCorners(corners);
        return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    }

    std::optional<uitest::PointerScene> scene_;
    std::unique_ptr<SimulatedAdNetwork> network_;
    AdReportLog log_;
};

TEST_F(SimulatedAdNetworkTest, RewardedAdvertLoadsAfterASecondCountsDownEarnsAtZeroAndClosesOnTheCross) {
    Make();
    LoadSlot<RewardedAd> slot;
    network_->LoadRewarded("unit", slot.Receiver(log_));
    // 29 of the 30 frames in a second: the load must not answer yet, and the single frame after it
    // completes the second.
    Frames(kFps - 1);
    EXPECT_EQ(log_.Take(), Reports{});
    Frames(1);
    EXPECT_EQ(log_.Take(), Reports{"loaded"});
    ASSERT_NE(slot.ad, nullptr);
    log_.Watch(*slot.ad);
    ASSERT_TRUE(slot.ad->CanShow());

    slot.ad->Show();
    EXPECT_FALSE(slot.ad->CanShow());
    ASSERT_NE(panel(), nullptr);
    Frames(1);
    // Above every other canvas.
    EXPECT_EQ(engine::Canvas::RootCanvasesInDrawOrder().back()->gameObject(), panel()->root());
    // One frame has passed, leaving 14.97 s, and the panel shows 15: the remaining time is rounded
    // up.
    EXPECT_EQ(panel()->shownSeconds(), 15);

    // With the frame already run this makes 1 + 448 = 449 of the 450 frames in 15 s. A thirtieth
    // of a second is left, still shown as 1, and the next frame brings the reward and the cross.
    Frames(15 * kFps - 2);
    EXPECT_EQ(log_.Take(), Reports{});
    EXPECT_EQ(panel()->shownSeconds(), 1);
    EXPECT_FALSE(panel()->closeShown());
    Frames(1);
    EXPECT_EQ(log_.Take(), Reports{"earned"});
    ASSERT_TRUE(panel()->closeShown());

    const engine::Vector2 cross = Centre(panel()->closeButton());
    scene_->Tap(cross);
    engine::PendingWork::WaitIdle(5.0);
    EXPECT_EQ(log_.Take(), Reports{"closed"});
    EXPECT_EQ(panel(), nullptr);
    EXPECT_FALSE(log_.anyOnMainThread());
}

TEST_F(SimulatedAdNetworkTest, BackKeyClosesAtAnyTimeAndEarnsNothingBeforeZero) {
    struct Case {
        const char* name;
        bool rewarded;
        int framesShown;
        Reports reports;
    };
    // The second and third rows sit on either side of the limit: 449 frames earn nothing, while
    // 450 earn before the close. The interstitial has no reward, so it reports the same early or
    // late.
    const Case cases[] = {
        {"rewarded early", true, 2 * kFps, {"closed"}},
        {"rewarded a frame short", true, 15 * kFps - 1, {"closed"}},
        {"rewarded at zero", true, 15 * kFps, {"earned", "closed"}},
        {"interstitial early", false, kFps, {"closed"}},
        {"interstitial at zero", false, 5 * kFps, {"closed"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Make();
        // The screen under the advert reads the back key in its Update.
        int backSeenUnder = 0;
        // The callback holds backSeenUnder by reference, so it must not run after this pass of the
        // loop has ended.
        engine::PlayerLoop::Add(engine::FramePhase::Update, [&] {
            if (engine::Input::GetButtonDown("Cancel")) ++backSeenUnder;
        });
        std::shared_ptr<FullScreenAd> ad = LoadAndShow(c.rewarded);
        Frames(c.framesShown);
        ASSERT_NE(panel(), nullptr);
        // Types no text and presses just the back key.
        scene_->Type("", true);
        EXPECT_EQ(log_.Take(), c.reports);
        EXPECT_EQ(panel(), nullptr);
        EXPECT_EQ(backSeenUnder, 0) << "the key that closed the advert reached the screen under it";
        // The back key again, or more time, sends nothing more.
        scene_->Type("", true);
        Frames(16 * kFps);
        EXPECT_EQ(log_.Take(), Reports{});
        // The second press finds no advert and does reach the screen below, which shows that the
        // counter works and that the zero above means something.
        EXPECT_EQ(backSeenUnder, 1);
        TearDown();
    }
}

TEST_F(SimulatedAdNetworkTest, ThePanelTakesEveryTouchWhileItIsOpen) {
    // With zero seconds to wait, the cross is there after the first frame.
    Make({.interstitialSeconds = 0});
    // The button below fills the whole screen, so it also lies under the cross; neither tap may
    // get through to it.
    engine::Image* under = scene_->Box("Under", kMiddle, {kWidth, kHeight});
    auto* button = under->gameObject()->AddComponent<engine::Button>();
    int clicks = 0;
    button->onClick().Add([&] { ++clicks; });

    std::shared_ptr<FullScreenAd> ad = LoadAndShow(false);
    Frames(1);
    ASSERT_TRUE(panel() && panel()->closeShown());
    scene_->Tap(kMiddle);
    EXPECT_EQ(clicks, 0);
    scene_->Tap(Centre(panel()->closeButton()));
    EXPECT_EQ(log_.Take(), Reports{"closed"});
    EXPECT_EQ(clicks, 0);
    Frames(1);
    scene_->Tap(kMiddle);
    EXPECT_EQ(clicks, 1);
}

TEST_F(SimulatedAdNetworkTest, APauseStopsLoadingAndTheCountdown) {
    Make();
    LoadSlot<RewardedAd> slot;
    network_->LoadRewarded("unit", slot.Receiver(log_));
    // Half a second before the pause and half after it add up to the one second a load takes. The
    // pause must keep the progress made, neither adding to it nor starting over.
    Frames(kFps / 2);
    engine::World::SetPaused(true);
    Frames(3 * kFps);
    EXPECT_EQ(log_.Take(), Reports{});
    engine::World::SetPaused(false);
    Frames(kFps / 2);
    ASSERT_EQ(log_.Take(), Reports{"loaded"});
    ASSERT_NE(slot.ad, nullptr);
    log_.Watch(*slot.ad);

    slot.ad->Show();
    Frames(10 * kFps);
    engine::World::SetPaused(true);
    // Twenty seconds would run out the five that remain if paused time counted. The panel must
    // still show 15 - 10 = 5, and the five seconds after the pause then bring the reward.
    Frames(20 * kFps);
    EXPECT_EQ(log_.Take(), Reports{});
    ASSERT_NE(panel(), nullptr);
    EXPECT_EQ(panel()->shownSeconds(), 5);
    engine::World::SetPaused(false);
    Frames(5 * kFps);
    EXPECT_EQ(log_.Take(), Reports{"earned"});
}

TEST_F(SimulatedAdNetworkTest, NoFillAndFailedShowsReportFailures) {
    Make({.fillRate = 0});
    // Load itself checks that a refused request is still answered with one "loaded" entry, so the
    // null result is all that is left to test.
    EXPECT_EQ(Load<RewardedAd>(), nullptr);
    EXPECT_EQ(Load<InterstitialAd>(), nullptr);

    Make({.failShow = true});
    std::shared_ptr<FullScreenAd> ad = LoadAndShow(true);
    EXPECT_EQ(panel(), nullptr);
    EXPECT_EQ(log_.Take(), Reports{"failed"});
    // Longer than the whole 15 s countdown, so a countdown started by the failed show would have
    // reported by now.
    Frames(16 * kFps);
    EXPECT_EQ(log_.Take(), Reports{});

    // One advert at a time: a second show while the first is open fails.
    Make();
    std::shared_ptr<FullScreenAd> first = LoadAndShow(false);
    // The second advert loads for a second while the first is open, so an open advert does not
    // hold up loading. The "failed" that follows comes from its Show.
    std::shared_ptr<FullScreenAd> second = LoadAndShow(true);
    EXPECT_EQ(log_.Take(), Reports{"failed"});
    // Destroy takes the panel away without a "closed" report, as the empty log after the next
    // frame confirms.
    first->Destroy();
    EXPECT_EQ(panel(), nullptr);
    Frames(1);
    EXPECT_EQ(log_.Take(), Reports{});
    EXPECT_FALSE(log_.anyOnMainThread());
}

TEST_F(SimulatedAdNetworkTest, BannerConsentAndTheSecondServiceAnswer) {
    Make();
    std::shared_ptr<engine::ads::BannerAd> banner =
        network_->CreateBanner("unit", engine::ads::BannerPosition::Bottom, {});
    banner->loaded.Set([this] { log_.Add("banner loaded"); });
    // A Show before anything has loaded leaves the banner hidden.
    banner->Show();
    EXPECT_FALSE(banner->IsShown());
    banner->Load();
    Frames(kFps);
    EXPECT_EQ(log_.Take(), Reports{"banner loaded"});
    banner->Show();
    EXPECT_TRUE(banner->IsShown());
    banner->Destroy();
    EXPECT_FALSE(banner->IsShown());

    // No frames run from here on: the wait inside Take is enough for both answers to arrive.
    network_->RequestConsentStatus([this](engine::ads::ConsentStatus s) {
        log_.Add(s == engine::ads::ConsentStatus::NotRequired ? "no consent needed" : "consent");
    });
    engine::ads::SimulatedSecondaryAdService second;
    second.Initialize("app", true, [this](bool ok) { log_.Add(ok ? "second ok" : "second failed"); });
    // Two services, two report threads: either may answer first.
    Reports answers = log_.Take();
    // Sorting makes the order of arrival irrelevant; the expected list is in alphabetical order
    // for the same reason.
    std::sort(answers.begin(), answers.end());
    EXPECT_EQ(answers, (Reports{"no consent needed", "second ok"}));
}

}  // namespace
