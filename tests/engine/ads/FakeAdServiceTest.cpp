/*
 * Checks the scripted advert service, in which the test decides through public switches and
 * FinishShown what each advert does. A load hands its advert to a LoadSlot, Watch ties the
 * advert's reports to an AdReportLog, and Show and FinishShown then produce them. Reports come
 * from another thread, so the tests wait, through Take or WaitIdle, before they compare anything.
 * Each Take also empties the log, so every comparison covers just the step before it.
 */
#include "engine/ads/FakeAdService.h"

#include <gtest/gtest.h>

#include "AdReportLog.h"

namespace {

using adstest::AdReportLog;
using adstest::LoadSlot;
using engine::ads::ConsentStatus;
using engine::ads::FakeAdService;
using engine::ads::InterstitialAd;
using engine::ads::MaxAdContentRating;
using engine::ads::RewardedAd;
using Reports = std::vector<std::string>;

TEST(FakeAdServiceTest, ScriptedShowsReportFromAnotherThreadInOrder) {
    struct Case {
        const char* name;
        bool rewarded;
        bool failShow;
        bool earned;
        Reports afterShow;
        Reports afterFinish;
    };
    const Case cases[] = {
        {"rewarded watched", true, false, true, {}, {"earned", "closed"}},
        {"rewarded left early", true, false, false, {}, {"closed"}},
        {"interstitial", false, false, true, {}, {"closed"}},
        {"rewarded fails", true, true, true, {"failed"}, {}},
        {"interstitial fails", false, true, true, {"failed"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeAdService service;
        service.failShow = c.failShow;
        AdReportLog log;
        std::shared_ptr<engine::ads::FullScreenAd> ad;
        if (c.rewarded) {
            LoadSlot<RewardedAd> slot;
            service.LoadRewarded("reward-unit", slot.Receiver(log));
            // Take waits for the delivery, which writes into slot from another thread. The slot
            // dies at the end of this block, so the wait has to come first; ad then keeps the
            // advert alive.
            EXPECT_EQ(log.Take(), Reports{"loaded"});
            ad = slot.ad;
        } else {
            LoadSlot<InterstitialAd> slot;
            service.LoadInterstitial("interstitial-unit", slot.Receiver(log));
            EXPECT_EQ(log.Take(), Reports{"loaded"});
            ad = slot.ad;
        }
        ASSERT_NE(ad, nullptr);
        log.Watch(*ad);
        ASSERT_TRUE(ad->CanShow());
        ad->Show();
        EXPECT_FALSE(ad->CanShow());
        EXPECT_EQ(log.Take(), c.afterShow);
        // FinishShown returns whether an advert was open to finish. A failed show opens none, so
        // the two failing rows expect false and an empty second list. An interstitial ignores the
        // earned argument: its row passes true and still expects just "closed".
        EXPECT_EQ(service.FinishShown(c.earned), !c.failShow);
        EXPECT_EQ(log.Take(), c.afterFinish);
        // Nothing more follows, whatever the test does next.
        EXPECT_FALSE(service.FinishShown(true));
        EXPECT_EQ(log.Take(), Reports{});
        EXPECT_FALSE(log.anyOnMainThread());
    }
}

TEST(FakeAdServiceTest, NoFillDeliversNothingAndADestroyedAdvertCannotBeFinished) {
    FakeAdService service;
    AdReportLog log;
    service.fill = false;
    LoadSlot<RewardedAd> empty;
    service.LoadRewarded("reward-unit", empty.Receiver(log));
    // The receiver logs "loaded" for any answer, a refusal included, so the null advert and the
    // error text tell the two apart.
    EXPECT_EQ(log.Take(), Reports{"loaded"});
    EXPECT_EQ(empty.ad, nullptr);
    EXPECT_FALSE(empty.error.empty());

    service.fill = true;
    LoadSlot<RewardedAd> slot;
    service.LoadRewarded("reward-unit", slot.Receiver(log));
    log.Take();
    ASSERT_NE(slot.ad, nullptr);
    log.Watch(*slot.ad);
    slot.ad->Show();
    EXPECT_TRUE(service.showing());
    slot.ad->Destroy();
    EXPECT_FALSE(service.showing());
    // Destroy has already ended the show, so there is nothing to finish and neither "earned" nor
    // "closed" is sent.
    EXPECT_FALSE(service.FinishShown(true));
    EXPECT_EQ(log.Take(), Reports{});
    EXPECT_EQ(service.requestedUnits(), (Reports{"reward-unit", "reward-unit"}));
}

TEST(FakeAdServiceTest, InitialisationKeepsTheConfigurationAndConsentFollowsTheScript) {
    FakeAdService service;
    AdReportLog log;
    service.Initialize({true, MaxAdContentRating::G}, [&](bool ok) { log.Add(ok ? "ok" : "failed"); });
    EXPECT_EQ(log.Take(), Reports{"ok"});
    EXPECT_EQ(service.requestConfiguration(), (engine::ads::AdRequestConfiguration{true, MaxAdContentRating::G}));

    service.consent = ConsentStatus::Required;
    ConsentStatus seen = ConsentStatus::Unknown;
    service.RequestConsentStatus([&](ConsentStatus s) { seen = s; });
    // seen is a plain variable written by the callback, so the test must wait before reading it.
    engine::PendingWork::WaitIdle(5.0);
    EXPECT_EQ(seen, ConsentStatus::Required);
    service.ShowConsentFormIfRequired([&](ConsentStatus s) { seen = s; });
    engine::PendingWork::WaitIdle(5.0);
    EXPECT_TRUE(service.consentFormShown());
    EXPECT_EQ(seen, ConsentStatus::Obtained);
}

}  // namespace
