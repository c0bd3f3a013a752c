#include "game/core/Timer.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/device/TimeSpan.h"
#include "ClockFixture.h"
#include "game/core/TimeUtil.h"

namespace LocalApplication {
namespace {

using engine::TimeSpan;
using testing_support::Utc;

// System timers count on the game clock, anchored here at a time of its own.
class TimerTest : public testing_support::ClockTest {
protected:
    void SetUp() override {
        ClockTest::SetUp();
        TimeUtil::SetStartTime(Utc(2024, 1, 1));
    }

    int fired = 0;
};

TEST_F(TimerTest, CountDownFiresEveryNPlusOneCalls) {
    Timer timer = Timer::CreateCountDown(3, [this] { ++fired; }, true);
    std::vector<int> firedOn;
    for (int call = 1; call <= 12; ++call) {
        if (timer.Update()) firedOn.push_back(call);
    }
    EXPECT_EQ(firedOn, (std::vector<int>{4, 8, 12}));
    EXPECT_EQ(fired, 3);
}

TEST_F(TimerTest, OneShotRealTimeFiresOnceAfterItsTime) {
    Timer timer = Timer::CreateNormal(0.5f, [this] { ++fired; }, false);
    int frame = 0;
    while (fired == 0 && frame < 40) {
        Frames(1);
        ++frame;
        timer.Update();
    }
    // 15 frames of 1/30 s reach 0.5 s (16 in float sums, which keep a
    // remainder of 2e-8); the callback comes on the call after.
    EXPECT_GE(frame, 16);
    EXPECT_LE(frame, 17);
    for (int i = 0; i < 5; ++i) {
        Frames(1);
        EXPECT_TRUE(timer.Update());
    }
    EXPECT_EQ(fired, 1);
}

TEST_F(TimerTest, SystemRealTimeCountsClockSecondsAndSkipsLongSteps) {
    Timer timer = Timer::CreateSystemRealTime(1.0f, [this] { ++fired; }, false);
    clock->Advance(TimeSpan::FromMilliseconds(400));
    timer.Update();
    EXPECT_NEAR(timer.timeLeft(), 0.6f, 1e-5f);
    clock->Advance(TimeSpan::FromSeconds(1));  // back from the background: ignored
    timer.Update();
    EXPECT_NEAR(timer.timeLeft(), 0.6f, 1e-5f);
    clock->Advance(TimeSpan::FromMilliseconds(499));
    timer.Update();
    EXPECT_NEAR(timer.timeLeft(), 0.101f, 1e-5f);
    clock->Advance(TimeSpan::FromMilliseconds(200));
    EXPECT_FALSE(timer.Update());
    EXPECT_TRUE(timer.IsFinished());
    EXPECT_TRUE(timer.Update());
    EXPECT_EQ(fired, 1);
}

// At its offline limit the game clock stands while the device's clocks run
// on; a system timer stands with it.
TEST_F(TimerTest, SystemRealTimeStandsWhileTheGameClockStandsAtItsLimit) {
    state->hasFile = true;
    state->lastOnline = Utc(2023, 12, 1);  // the limit lies before the anchor
    Timer timer = Timer::CreateSystemRealTime(1.0f, [this] { ++fired; }, false);
    for (int i = 0; i < 5; ++i) {
        clock->Advance(TimeSpan::FromMilliseconds(300));
        EXPECT_FALSE(timer.Update());
    }
    EXPECT_EQ(timer.timeLeft(), 1.0f);

    // A new anchor (the server answered) lets the clock and the timer run.
    state->lastOnline = Utc(2024, 1, 1);
    TimeUtil::SetStartTime(Utc(2024, 1, 1, 1));
    timer.Update();
    clock->Advance(TimeSpan::FromMilliseconds(250));
    timer.Update();
    EXPECT_NEAR(timer.timeLeft(), 0.75f, 1e-5f);
    EXPECT_EQ(fired, 0);
}

TEST_F(TimerTest, PausedTimerHoldsAndDoesNotCountThePausedSpan) {
    Timer timer = Timer::CreateSystemRealTime(1.0f, [this] { ++fired; }, false);
    timer.Pause();
    for (int i = 0; i < 5; ++i) {
        clock->Advance(TimeSpan::FromMilliseconds(300));
        EXPECT_FALSE(timer.Update());
    }
    EXPECT_EQ(timer.timeLeft(), 1.0f);
    timer.Resume();
    clock->Advance(TimeSpan::FromMilliseconds(100));
    timer.Update();
    EXPECT_NEAR(timer.timeLeft(), 0.9f, 1e-5f);
}

TEST_F(TimerTest, FinishWithoutCallbackEndsSilently) {
    Timer timer = Timer::CreateCountDown(10, [this] { ++fired; }, false);
    timer.Finish(false);
    EXPECT_TRUE(timer.Update());
    EXPECT_EQ(fired, 0);
    Timer other = Timer::CreateCountDown(10, [this] { ++fired; }, false);
    other.Finish(true);
    EXPECT_TRUE(other.Update());
    EXPECT_EQ(fired, 1);
}

}  // namespace
}  // namespace LocalApplication
