/*
 * Drives AdManager through loading, showing and closing adverts against a fake service, then
 * checks the store's daily advert allowances. The service answers from background work and the
 * manager hands endings to the main loop, so a test waits for the first and then runs frames
 * before it looks at the results. Close actions write into a Closing, which shows how often they
 * ran, on which thread and whether the pause loader was on. The allowance tests instead move the
 * clock and decide when the time server answers.
 */
#include "game/menu/adverts/AdManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/ads/FakeAdService.h"
#include "engine/core/MainLoop.h"
#include "engine/core/PendingWork.h"
#include "engine/core/World.h"
#include "engine/device/Network.h"
#include "engine/async/CompletionSource.h"
#include "game/core/TimeUtil.h"
#include "game/core/scenes/PauseLoader.h"
#include "game/data/save/StoreFixture.h"
#include "support/HeadlessWorld.h"

namespace LocalApplication {
namespace {

using engine::ads::FakeAdService;

// The fake, keeping the adverts it delivers so a test can send reports of
// its own after the real ones.
class KeepingService final : public FakeAdService {
public:
    // Answers still on their way write into this object: let them land
    // before it goes.
    ~KeepingService() override { engine::PendingWork::WaitIdle(5.0); }
    // The caller's callback is wrapped so that the advert is stored before the manager hears of
    // it. Interstitial and rewarded loads share the one pointer, so it holds whatever the latest
    // answer brought.
    void LoadInterstitial(const std::string& unitId, InterstitialLoaded onLoaded) override {
        FakeAdService::LoadInterstitial(unitId, [this, onLoaded](auto ad, const std::string& error) {
            delivered = ad;
            onLoaded(ad, error);
        });
    }
    void LoadRewarded(const std::string& unitId, RewardedLoaded onLoaded) override {
        FakeAdService::LoadRewarded(unitId, [this, onLoaded](auto ad, const std::string& error) {
            delivered = ad;
            onLoaded(ad, error);
        });
    }
    // Written on the report thread; read once the reports have settled.
    std::shared_ptr<engine::ads::FullScreenAd> delivered;
};

// Answers the initialization at once, on the calling thread, and keeps the arguments for the Init
// test to compare.
class RecordingSecondaryService final : public engine::ads::SecondaryAdService {
public:
    void Initialize(const std::string& id, bool debugLog, std::function<void(bool)> onDone) override {
        appId = id;
        debug = debugLog;
        // Calling an empty std::function throws, so a caller that passes no callback needs this
        // check.
        if (onDone) onDone(true);
    }
    std::string appId;
    bool debug = false;
};

// What a close action saw when it ran.
struct Closing {
    // A count rather than a flag, so that an action run twice is noticed.
    int runs = 0;
    bool onMainThread = false;
    bool loaderOn = false;
    // Set only by RewardRecorder; it stays false for an action made by Recorder.
    bool rewarded = false;
};

// The fake services are members of the fixture and the manager is given their addresses, so
// TearDown must detach them before the fixture is destroyed.
class AdManagerTest : public testsupport::HeadlessWorld {
protected:
    void SetUp() override {
        HeadlessWorld::SetUp();
        engine::Network::SetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        // The fakes are in place before a test body first calls Manager(), so its loads go to
        // them.
        AdManager::SetServices(&service, &secondary);
        loader = PauseLoader::Instance();
        Frames();
    }
    void TearDown() override {
        // The manager goes first, while the services it was given are still set. Reachability is
        // put back because one test switches the network off and the setting is shared by all
        // tests.
        AdManager::Reset();
        AdManager::SetServices(nullptr, nullptr);
        engine::Network::SetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        HeadlessWorld::TearDown();
    }

    // The service's reports have been sent and handed to the main loop.
    static void Settle() {
        // The order matters: frames run before the background work has finished could find nothing
        // to deliver yet.
        engine::PendingWork::WaitIdle(5.0);
        Frames(2);
    }

    static AdManager& Manager() { return *AdManager::Instance(); }

    // The Closing is captured by reference and must outlive every possible run of the action. The
    // loader is read inside the action, because its state at that moment is what counts, and
    // through the fixture, so a pointer fetched anew is picked up.
    std::function<void()> Recorder(Closing& into) {
        return [this, &into] {
            ++into.runs;
            into.onMainThread = engine::MainLoop::IsMainThread();
            into.loaderOn = loader->enabled();
        };
    }
    // Like Recorder, but also keeps the answer the manager gives on whether the reward was earned.
    std::function<void(bool)> RewardRecorder(Closing& into) {
        return [this, &into](bool isRewarded) {
            ++into.runs;
            into.onMainThread = engine::MainLoop::IsMainThread();
            into.loaderOn = loader->enabled();
            into.rewarded = isRewarded;
        };
    }

    KeepingService service;
    RecordingSecondaryService secondary;
    PauseLoader* loader = nullptr;
};

// Besides the settings made by Init, this compares the requested units as a whole list, so a wrong
// unit, a missing or doubled request and a changed order all fail. The fake lists a unit when it
// is asked for, so no Settle is needed.
TEST_F(AdManagerTest, InitTagsEveryRequestForChildrenAndAsksForTheSettingsUnits) {
    Manager().Init();
    EXPECT_TRUE(service.initialized());
    EXPECT_TRUE(service.requestConfiguration().childDirected);
    EXPECT_EQ(service.requestConfiguration().maxContentRating, engine::ads::MaxAdContentRating::G);
    EXPECT_EQ(secondary.appId, "app.pomelin.example");
    EXPECT_TRUE(secondary.debug);

    EXPECT_TRUE(Manager().StartInterstitialLoading());
    EXPECT_TRUE(Manager().StartRewardVideoLoading());
    EXPECT_TRUE(Manager().StartBannerLoading());
    EXPECT_EQ(service.requestedUnits(), (std::vector<std::string>{"interstitial.pomelin.example",
                                                                  "rewarded.pomelin.example",
                                                                  "banner.pomelin.example"}));
}

// Both adverts are loaded while online, then the network goes. A refused load must neither drop
// the advert already held nor reach the service, which is why the request count stays at two.
TEST_F(AdManagerTest, OfflineLoadingIsRefusedAndKeepsWhatIsHeld) {
    ASSERT_TRUE(Manager().StartInterstitialLoading());
    ASSERT_TRUE(Manager().StartRewardVideoLoading());
    Settle();
    ASSERT_TRUE(Manager().CanShowInterstitial());
    ASSERT_TRUE(Manager().CanShowRewardVideo());

    engine::Network::SetReachability(engine::NetworkReachability::NotReachable);
    EXPECT_FALSE(Manager().StartInterstitialLoading());
    EXPECT_FALSE(Manager().StartRewardVideoLoading());
    Settle();
    EXPECT_TRUE(Manager().CanShowInterstitial());
    EXPECT_TRUE(Manager().CanShowRewardVideo());
    EXPECT_EQ(service.requestedUnits().size(), 2u);
}

// Covers two ways of having nothing to show: in the first pass the answers are still outstanding,
// in the second they have arrived without an advert.
TEST_F(AdManagerTest, NothingShowsBeforeALoadHasAnsweredOrWithoutFill) {
    for (bool fill : {true, false}) {
        SCOPED_TRACE(fill ? "before the answer" : "no fill");
        service.fill = fill;
        Closing closing;
        ASSERT_TRUE(Manager().StartInterstitialLoading());
        ASSERT_TRUE(Manager().StartRewardVideoLoading());
        // Settling in the first pass too would let the adverts arrive, and the shows below would
        // then be accepted.
        if (!fill) Settle();
        EXPECT_FALSE(Manager().ShowInterstitial(Recorder(closing)));
        EXPECT_FALSE(Manager().ShowRewardVideo(RewardRecorder(closing), Recorder(closing)));
        EXPECT_FALSE(service.showing());
        // In the first pass the answers land here. A late advert must not revive a show that was
        // already refused, so the count stays zero.
        Settle();
        EXPECT_EQ(closing.runs, 0);
        EXPECT_TRUE(loader->enabled());
        // The first pass ends with adverts loaded; they are dropped so that the second starts with
        // none.
        Manager().DestroyInterstitial();
        Manager().DestroyRewardedAd();
    }
}

// The loader is off from the moment an advert is shown and must be on again by the time the close
// action runs, not just some time later.
TEST_F(AdManagerTest, AClosedAdvertHandsBackToTheMainLoopWithTheResumeLoaderOn) {
    struct Case {
        const char* name;
        bool rewarded;
        // Handed to FinishShown. It decides the reward for a rewarded advert only: the
        // interstitial row has true here and still expects no reward, since false && true is
        // false.
        bool watched;
    };
    for (const Case& c : {Case{"interstitial", false, true}, Case{"rewarded to the end", true, true},
                          Case{"rewarded left early", true, false}}) {
        SCOPED_TRACE(c.name);
        Closing closing;
        if (c.rewarded) {
            Manager().StartRewardVideoLoading();
            Settle();
            EXPECT_TRUE(Manager().ShowRewardVideo(RewardRecorder(closing)));
        } else {
            Manager().StartInterstitialLoading();
            Settle();
            EXPECT_TRUE(Manager().ShowInterstitial(Recorder(closing)));
        }
        EXPECT_FALSE(loader->enabled());
        ASSERT_TRUE(service.FinishShown(c.watched));
        Settle();
        EXPECT_EQ(closing.runs, 1);
        EXPECT_TRUE(closing.onMainThread);
        EXPECT_TRUE(closing.loaderOn);
        EXPECT_EQ(closing.rewarded, c.rewarded && c.watched);
        // An advert is used up by one showing, so another needs a new load.
        EXPECT_FALSE(Manager().CanShowInterstitial());
        EXPECT_FALSE(Manager().CanShowRewardVideo());
    }
}

// The show calls still return true here, because the failure arrives as a later report. True
// therefore means that the show was accepted, not that the advert appeared.
TEST_F(AdManagerTest, AFailedShowEndsTheAdvertOnceWithTheResumeLoaderOn) {
    service.failShow = true;
    // An interstitial that fails counts as closed.
    Closing closed;
    Manager().StartInterstitialLoading();
    Settle();
    EXPECT_TRUE(Manager().ShowInterstitial(Recorder(closed)));
    Settle();
    EXPECT_EQ(closed.runs, 1);
    EXPECT_TRUE(closed.loaderOn);
    EXPECT_TRUE(closed.onMainThread);

    // A rewarded one reports the failure instead, never a close.
    Closing rewardClosed;
    // Separate from the close record, so the test can tell which of the two actions ran.
    Closing failed;
    Manager().StartRewardVideoLoading();
    Settle();
    EXPECT_TRUE(Manager().ShowRewardVideo(RewardRecorder(rewardClosed), Recorder(failed)));
    Settle();
    EXPECT_EQ(rewardClosed.runs, 0);
    EXPECT_EQ(failed.runs, 1);
    EXPECT_TRUE(failed.loaderOn);
    EXPECT_TRUE(loader->enabled());
    EXPECT_FALSE(Manager().CanShowRewardVideo());
}

// The first ending settles the matter: a second close and a failure that follow it must reach
// neither action.
TEST_F(AdManagerTest, ReportsAfterTheFirstEndingRunNothing) {
    for (bool rewarded : {false, true}) {
        SCOPED_TRACE(rewarded ? "rewarded" : "interstitial");
        Closing closing;
        Closing failed;
        if (rewarded) {
            Manager().StartRewardVideoLoading();
            Settle();
            ASSERT_TRUE(Manager().ShowRewardVideo(RewardRecorder(closing), Recorder(failed)));
        } else {
            Manager().StartInterstitialLoading();
            Settle();
            ASSERT_TRUE(Manager().ShowInterstitial(Recorder(closing)));
        }
        ASSERT_TRUE(service.FinishShown(true));
        // Only background work is awaited, which makes `delivered` ready to read. No frame has run
        // when the late reports are fired, so they arrive before this test has let the main loop
        // deliver the first close.
        engine::PendingWork::WaitIdle(5.0);
        ASSERT_NE(service.delivered, nullptr);
        // A network that reports again, and a failure after the close.
        std::thread late([ad = service.delivered] {
            // Fired off the main thread, as real reports are. The captured shared pointer keeps
            // the advert alive even if the manager has already let go of it.
            ad->closed.Fire();
            ad->failedToShow.Fire("late");
        });
        // Joining first means both late reports have been sent before Settle delivers what is
        // waiting.
        late.join();
        Settle();
        EXPECT_EQ(closing.runs, 1);
        EXPECT_EQ(failed.runs, 0);
    }
}

// The loader must stay off through the resume and come on only with the hand-back that follows.
// Were it switched on as soon as the report came in, the resume would find it on.
TEST_F(AdManagerTest, AReportDuringAPauseRunsOnceAfterTheResumeWithoutAReload) {
    Closing closing;
    Manager().StartRewardVideoLoading();
    Settle();
    ASSERT_TRUE(Manager().ShowRewardVideo(RewardRecorder(closing)));
    // Starts as true so that the check below also fails if the resume listener never runs.
    bool loaderOnAtResume = true;
    engine::World::applicationPause().Add([&](bool paused) {
        if (!paused) loaderOnAtResume = loader->enabled();
    });

    engine::World::SetPaused(true);
    // The advert ends while the application is paused; the report gets through, but the close
    // action has to wait.
    ASSERT_TRUE(service.FinishShown(true));
    engine::PendingWork::WaitIdle(5.0);
    EXPECT_EQ(closing.runs, 0);
    engine::World::SetPaused(false);
    // The resume itself still found the loader off, so no reload starts.
    EXPECT_FALSE(loaderOnAtResume);
    // The frames after the resume deliver the waiting close, which also turns the loader back on.
    Settle();
    EXPECT_EQ(closing.runs, 1);
    EXPECT_TRUE(closing.rewarded);
    EXPECT_TRUE(loader->enabled());
}

// The advert has been closed and its report sent, but no frame has delivered it when either the
// manager or the whole world is reset. The close action must then be dropped, as whatever it
// refers to may be gone too.
TEST_F(AdManagerTest, AReportAfterTheManagerHasGoneRunsNothing) {
    for (bool worldReset : {false, true}) {
        SCOPED_TRACE(worldReset ? "world reset" : "manager reset");
        Closing closing;
        Manager().StartInterstitialLoading();
        Settle();
        ASSERT_TRUE(Manager().ShowInterstitial(Recorder(closing)));
        ASSERT_TRUE(service.FinishShown(true));
        engine::PendingWork::WaitIdle(5.0);
        if (worldReset) {
            // The posted hand-back is dropped with the world.
            engine::World::Reset();
            // The pointer from SetUp belongs to the world before the reset, so it is fetched
            // again.
            loader = PauseLoader::Instance();
        } else {
            AdManager::Reset();
        }
        Settle();
        EXPECT_EQ(closing.runs, 0);
        // Gives the next pass a fresh manager. After a manager reset this is the second Reset in a
        // row, which has to be allowed.
        AdManager::Reset();
    }
}

// The daily allowances both advert offers rely on, read through the store as
// they are: the clock's zone is Tokyo, the game day starts at 05:00.
class AdAllowanceTest : public testing_support::StoreTest {
protected:
    using Answer = std::pair<bool, engine::DateTime>;

    void SetUp() override {
        StoreTest::SetUp();
        engine::Network::SetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        // `server` is read when a request is made, not here, so each request waits on the source
        // that is current at that time.
        TimeUtil::SetServerTimeRequest([this](engine::CancellationToken token) { return Await(server, token); });
    }
    void TearDown() override {
        // The request function refers to this fixture, so it must be removed before the fixture
        // goes.
        TimeUtil::SetServerTimeRequest(nullptr);
        StoreTest::TearDown();
    }

    // Both parameters are taken by value because the coroutine outlives the call that starts it.
    // Copies of a source share one result, so completing any copy ends the wait. A cancelled token
    // ends it as well, through the registration, which is held until the coroutine finishes.
    static engine::Task<Answer> Await(engine::CompletionSource<Answer> source, engine::CancellationToken token) {
        auto registration = token.Register([source]() mutable { source.TrySetCanceled(); });
        co_return co_await source;
    }
    // Turns a Tokyo time in March 2024 into UTC by taking off nine hours: 05:00 on the 2nd is
    // 20:00 on the 1st.
    static engine::DateTime Local(int d, int h, int mi, int s) {
        return testing_support::Utc(2024, 3, d, h, mi, s) - engine::TimeSpan::FromHours(9);
    }
    // The time server answers with that time.
    void ServerSays(engine::DateTime time) {
        // Load starts a request that waits on the current source. A fresh source takes its place
        // before the old one is answered, so a later request can't pick up an answer already
        // given.
        TimeUtil::Load();
        auto answering = server;
        server = {};
        answering.TrySetResult(Answer{true, time});
        ASSERT_TRUE(TimeUtil::IsServerTime());
    }
    // Moves the clock without an answer from the time server.
    static void At(engine::DateTime time) { TimeUtil::SetStartTime(time); }

    struct Allowance {
        const char* name;
        // Pointers to the store's methods let one loop put both allowances through the same steps.
        bool (SaveDataManager::*isRemaining)();
        void (SaveDataManager::*use)(bool);
    };
    static constexpr Allowance kAllowances[] = {
        {"advert tickets", &SaveDataManager::IsRemainingAdTicket, &SaveDataManager::DecrementRemainingAdTicket},
        {"interstitials", &SaveDataManager::IsRemainingInterstitial, &SaveDataManager::DecrementInterstitial},
    };

    engine::CompletionSource<Answer> server;
};

// The uses fall at 23:59:50, 00:00:20, 00:01:00 and 00:02:00. The wait is over at exactly 30
// seconds, not just after. At 00:03:00 a full minute has passed, so that refusal comes from the
// count of four, and it holds until 05:00 because midnight doesn't start a new game day.
TEST_F(AdAllowanceTest, FourUsesAGameDayThirtySecondsApartAlsoAcrossMidnight) {
    ServerSays(Local(1, 23, 59, 0));
    SaveDataManager* store = SaveDataManager::Instance();
    // Both allowances step together; each answers for itself.
    auto remaining = [&](engine::DateTime at) {
        // The clock is set before either allowance is asked, so both answer for the same moment.
        At(at);
        std::vector<bool> answers;
        for (const Allowance& a : kAllowances) answers.push_back((store->*a.isRemaining)());
        return answers;
    };
    auto use = [&] {
        for (const Allowance& a : kAllowances) (store->*a.use)(true);
    };
    const std::vector<bool> yes{true, true}, no{false, false};
    ASSERT_EQ(remaining(Local(1, 23, 59, 50)), yes);
    use();
    EXPECT_EQ(remaining(Local(2, 0, 0, 19)), no) << "29 s later, past midnight";
    EXPECT_EQ(remaining(Local(2, 0, 0, 20)), yes);
    use();
    for (int minute : {1, 2}) {
        ASSERT_EQ(remaining(Local(2, 0, minute, 0)), yes);
        use();
    }
    EXPECT_EQ(remaining(Local(2, 0, 3, 0)), no) << "four used";
    EXPECT_EQ(remaining(Local(2, 4, 59, 59)), no);
    EXPECT_EQ(remaining(Local(2, 5, 0, 0)), yes) << "a new game day";
}

TEST_F(AdAllowanceTest, ANewGameDayWaitsForTheServerTime) {
    ServerSays(Local(1, 10, 0, 0));
    SaveDataManager* store = SaveDataManager::Instance();
    // Four uses a minute apart, from 10:00 to 10:03, empty both allowances without meeting the
    // 30-second wait.
    for (int i = 0; i < 4; ++i) {
        At(Local(1, 10, i, 0));
        for (const Allowance& a : kAllowances) (store->*a.use)(true);
    }
    // The next run starts without an answer from the time server.
    store = NextScene();
    At(Local(2, 6, 0, 0));
    // The clock is already past 05:00 on the next day, but the time isn't confirmed, so the
    // allowances must stay empty. This keeps a device clock set forward from winning new adverts.
    ASSERT_FALSE(TimeUtil::IsServerTime());
    for (const Allowance& a : kAllowances) EXPECT_FALSE((store->*a.isRemaining)()) << a.name;
    // The same time as before, now from the server: its source is the only thing that has changed.
    ServerSays(Local(2, 6, 0, 0));
    for (const Allowance& a : kAllowances) EXPECT_TRUE((store->*a.isRemaining)()) << a.name;
}

}  // namespace
}  // namespace LocalApplication
