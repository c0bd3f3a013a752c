/*
 * Checks the order and timing of a frame. Listeners are registered per phase, frames are run with
 * a fixed step or with a chosen delta, and the log or the Time values show what happened. Time
 * feeds back into the loop, as the scaled delta decides how many fixed steps a frame makes.
 * Several tests count frames from zero, so they need a loop and a clock that start fresh.
 */
#include "CoreFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace coretest {
namespace {

using engine::FramePhase;
using engine::GameObject;
using engine::PhaseListenerId;
using engine::PlayerLoop;
using engine::Time;
using ::testing::ElementsAre;

using Loop = CoreTest;

TEST_F(Loop, PhasesRunInFrameOrderAroundBehaviourHooks) {
    // With a fixed step as long as the frame, the frame makes one fixed step; at the default 0.02
    // s the count would vary from frame to frame.
    Time::SetFixedDeltaTime(static_cast<float>(kFrame));
    GameObject::Create("a")->AddComponent<Probe>("a");
    // Listed out of frame order on purpose, so that order of registration cannot produce the
    // expected log.
    const std::pair<FramePhase, const char*> phases[] = {
        {FramePhase::Draw, "Draw"},           {FramePhase::EndOfFrame, "EndOfFrame"},
        {FramePhase::SceneSwitch, "Switch"},  {FramePhase::Destroy, "Destroy"},
        {FramePhase::PostLateUpdate, "Post"}, {FramePhase::Layout, "Layout"},
        {FramePhase::LateUpdate, "Late"},     {FramePhase::PreLateUpdate, "Pre"},
        {FramePhase::Update, "Update"},       {FramePhase::FixedUpdate, "Fixed"},
        {FramePhase::Input, "Input"},
    };
    for (auto [phase, name] : phases) {
        PlayerLoop::Add(phase, [n = std::string(name)] { Probe::log.push_back(n); });
    }
    // Drops what creating the object has already logged, leaving the log of the frame itself.
    TakeLog();
    Frames();
    EXPECT_THAT(TakeLog(), ElementsAre("Input", "a.Start", "a.FixedUpdate", "Fixed", "a.Update", "Update", "Pre",
                                       "a.LateUpdate", "Late", "Layout", "Post", "Destroy", "Switch",
                                       "EndOfFrame", "Draw"));
}

TEST_F(Loop, ListenersAddedOrRemovedWhileRunning) {
    std::vector<std::string> log;
    PhaseListenerId self = 0;
    // The listener captures its own id by reference because the id exists only after Add returns;
    // by the time a frame runs, it is set.
    self = PlayerLoop::Add(FramePhase::Update, [&] {
        log.push_back("once");
        PlayerLoop::Remove(self);
        PlayerLoop::Add(FramePhase::Update, [&] { log.push_back("added"); });
    });
    PhaseListenerId later = PlayerLoop::Add(FramePhase::Update, [&] { log.push_back("later"); });
    PlayerLoop::Add(FramePhase::Input, [&] {
        // Runs in Input, before the Update phase of the same frame, so "later" is already gone in
        // frame 2.
        if (engine::Time::frameCount() == 2) PlayerLoop::Remove(later);
    });
    Frames(3);
    // Frame 1 logs "once" and "later", as a listener added during its own phase waits a frame;
    // frames 2 and 3 log "added" once each.
    EXPECT_THAT(log, ElementsAre("once", "later", "added", "added"));
}

TEST_F(Loop, TimeAdvancesScaledAndUnscaled) {
    EXPECT_EQ(Time::targetFrameRate(), 30);
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f);
    int fixedSteps = 0;
    PlayerLoop::Add(FramePhase::FixedUpdate, [&] { ++fixedSteps; });
    Frames(30);
    EXPECT_EQ(fixedSteps, 50) << "50 fixed steps per second of game time";
    EXPECT_EQ(Time::frameCount(), 30);
    EXPECT_NEAR(Time::time(), 1.0, 1e-5);

    Time::SetTimeScale(0.5f);
    Time::SetTimeScale(-1.0f);  // ignored
    Frames(30);
    // At half speed 30 frames are 0.5 s of game time, so 0.5 / 0.02 = 25 steps join the first 50.
    // Unscaled time still gains a full second.
    EXPECT_EQ(fixedSteps, 75);
    EXPECT_NEAR(Time::deltaTime(), kFrame / 2, 1e-6);
    EXPECT_NEAR(Time::unscaledDeltaTime(), kFrame, 1e-6);
    EXPECT_NEAR(Time::time(), 1.5, 1e-5);
    EXPECT_NEAR(Time::unscaledTime(), 2.0, 1e-5);
    EXPECT_NEAR(Time::realtimeSinceStartup(), 2.0, 1e-5);

    double clock = 100.0;
    // Installing a clock does not jump the time: its reading of 100 becomes the new base, and the
    // 5 s that follow add to the 2 s already counted.
    Time::SetRealtimeClock([&] { return clock; });
    clock += 5.0;
    EXPECT_NEAR(Time::realtimeSinceStartup(), 7.0, 1e-5);
}

TEST_F(Loop, LongOrBrokenStepsAreBounded) {
    int fixedSteps = 0;
    PlayerLoop::Add(FramePhase::FixedUpdate, [&] { ++fixedSteps; });
    PlayerLoop::RunFrame(60.0);  // a minute-long stall
    EXPECT_NEAR(Time::deltaTime(), Time::maximumDeltaTime(), 1e-6);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 60.0f);
    // Without the cap on the scaled delta, 60 s at 0.02 s a step would call the listener 3000
    // times in one frame.
    EXPECT_LE(fixedSteps, 17);
    PlayerLoop::RunFrame(-1.0);
    PlayerLoop::RunFrame(std::nan(""));
    // A negative or NaN delta counts as zero time; a single NaN let into the running totals would
    // stay in them for good.
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.0f);
    EXPECT_NEAR(Time::unscaledTime(), 60.0, 1e-3);
}

TEST_F(Loop, RunFrameInsideAFrameIsRefused) {
    int updates = 0;
    PlayerLoop::Add(FramePhase::Update, [&] {
        ++updates;
        // The nested call must return without running a phase or counting a frame; otherwise this
        // listener would call itself without end.
        PlayerLoop::RunFrame(kFrame);
    });
    Frames();
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(Time::frameCount(), 1);
}

}  // namespace
}  // namespace coretest
