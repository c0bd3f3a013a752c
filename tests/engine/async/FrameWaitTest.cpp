/*
 * Checks in which frame and phase a flow goes on after the various waits: yields, frame counts,
 * delays on three clocks, polled conditions and watched values. In the first three tests ResumeOf
 * does the measuring: it starts a small flow at a chosen frame and phase, runs some frames, and
 * gives back the mark where the flow went on, or nothing if it did not. The later tests start
 * their flows directly, to see that an error stays within its flow and that a reset cancels what
 * still waits.
 */
#include <functional>
#include <optional>
#include <string>

#include "AsyncTestWorld.h"
#include "engine/async/Delay.h"
#include "engine/async/FrameWaits.h"
#include "engine/async/WaitUntil.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

class FrameWaitTest : public AsyncTestWorld {
protected:
    // Starts wait() at start (frame 0: before the first frame) and returns
    // where the flow resumed after running frames frames.
    std::optional<Mark> ResumeOf(Mark start, std::function<Task<void>()> wait, int frames = 8) {
        std::optional<Mark> resumed;
        // wait is copied in, resumed is only referred to: At runs this later, from within Frames
        // below, when resumed is still alive.
        auto begin = [this, wait, &resumed] { Record(this, wait, resumed).Forget(); };
        if (start.frame == 0) {
            begin();
        } else {
            At(start.frame, start.phase, begin);
        }
        // The count runs from the world's start, not from start: with a start in frame 1 and 8
        // frames, the flow has until frame 8 to resume.
        Frames(frames);
        FrameScheduler::Reset();  // nothing may outlive resumed
        return resumed;
    }

    // Static, with its inputs as parameters, so the coroutine frame holds its own copy of wait for
    // as long as the flow lives. out stays a reference, so the caller has to end the flow before
    // out goes away. If the wait throws, out is never set.
    static Task<void> Record(FrameWaitTest* test, std::function<Task<void>()> wait, std::optional<Mark>& out) {
        Task<void> waiting = wait();
        co_await waiting;
        out = test->Now();
    }
};

TEST_F(FrameWaitTest, EachWaitResumesAtItsFrameAndPhase) {
    using P = FramePhase;
    struct Case {
        const char* name;
        Mark start;
        std::function<Task<void>()> wait;
        Mark expected;
    };
    // Each row reads: started at this mark, the wait must resume at that one. A yield goes to the
    // next pass of its phase, so from Update of frame 1, PostLateUpdate is still frame 1 but
    // Update is frame 2. NextFrame always skips to the following frame, so the same PostLateUpdate
    // comes in frame 2.
    const Case cases[] = {
        {"yield in the same phase waits a frame", {1, P::Update}, [] { return Yield(P::Update); }, {2, P::Update}},
        {"yield to a later phase stays in the frame", {1, P::Update}, [] { return Yield(P::PostLateUpdate); },
         {1, P::PostLateUpdate}},
        {"yield to an earlier phase", {1, P::PostLateUpdate}, [] { return Yield(P::PreLateUpdate); },
         {2, P::PreLateUpdate}},
        {"yield before the first frame", {0, P::Draw}, [] { return Yield(P::Update); }, {1, P::Update}},
        {"yield at end of frame from end of frame", {1, P::EndOfFrame}, [] { return Yield(P::EndOfFrame); },
         {2, P::EndOfFrame}},
        {"next frame to a later phase", {1, P::Update}, [] { return NextFrame(P::PostLateUpdate); },
         {2, P::PostLateUpdate}},
        {"next frame before the first frame", {0, P::Draw}, [] { return NextFrame(P::Update); }, {1, P::Update}},
        {"three frames", {1, P::Update}, [] { return DelayFrame(3, P::EndOfFrame); }, {4, P::EndOfFrame}},
        {"zero frames is a yield", {1, P::Update}, [] { return DelayFrame(0); }, {2, P::Update}},
        {"delay of three frame steps", {1, P::Update}, [] { return Delay(3 * kFrame); }, {4, P::Update}},
        {"delay checked at its phase", {1, P::Update}, [] { return Delay(0.1, DelayType::Unscaled, P::PreLateUpdate); },
         {4, P::PreLateUpdate}},
        {"zero delay", {1, P::Update}, [] { return Delay(0); }, {2, P::Update}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every row needs frame numbers that start over, so the world is set up and torn down
        // around each one.
        SetUp();
        EXPECT_EQ(ResumeOf(c.start, c.wait), c.expected);
        TearDown();
    }
}

TEST_F(FrameWaitTest, DelaysCountOnTheirOwnClock) {
    struct Case {
        DelayType type;
        int expectedFrame;
    };
    // At half speed, two frame steps of game time take four frames.
    for (const Case c : {Case{DelayType::Scaled, 5}, Case{DelayType::Unscaled, 3}, Case{DelayType::Realtime, 3}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        SetUp();
        Time::SetTimeScale(0.5f);
        // The flow starts in frame 1. Scaled time gains half a frame step per frame, so 2 steps
        // take 4 frames and end in frame 5; the other two clocks ignore the scale and end in frame
        // 1 + 2 = 3.
        EXPECT_EQ(ResumeOf({1, FramePhase::Update}, [&] { return Delay(2 * kFrame, c.type); }),
                  (Mark{c.expectedFrame, FramePhase::Update}));
        TearDown();
    }
    // The loop left the world torn down, so it is set up again here; the TearDown that the test
    // framework runs after the body belongs to this one.
    SetUp();
    Time::SetTimeScale(0.0f);
    // With game time stopped, a scaled delay of a single frame step does not end even in 30
    // frames, so ResumeOf returns nothing.
    EXPECT_EQ(ResumeOf({1, FramePhase::Update}, [] { return Delay(kFrame); }, 30), std::nullopt);
}

TEST_F(FrameWaitTest, ConditionsArePolledFromTheNextPassOfTheirPhase) {
    using P = FramePhase;
    // f is captured by value in the returned condition, which is polled long after this helper has
    // returned.
    auto frameAtLeast = [this](int f) { return [this, f] { return Now().frame >= f; }; };
    // A condition that is true from the start still waits for the next pass: 1 becomes 2, not an
    // immediate return.
    EXPECT_EQ(ResumeOf({1, P::Update}, [] { return WaitUntil([] { return true; }); }), (Mark{2, P::Update}));
    TearDown();
    SetUp();
    EXPECT_EQ(ResumeOf({1, P::Update}, [&] { return WaitUntil(frameAtLeast(3), P::PostLateUpdate); }),
              (Mark{3, P::PostLateUpdate}));
    TearDown();
    SetUp();
    // WaitWhile is the mirror image: it goes on once its condition turns false, here in frame 4.
    // The inner condition is moved into the lambda so that it lives as long as the wait.
    EXPECT_EQ(ResumeOf({0, P::Draw}, [&] { return WaitWhile([f = frameAtLeast(4)] { return !f(); }); }),
              (Mark{4, P::Update}));
}

TEST_F(FrameWaitTest, WaitUntilValueChangedReportsTheNewValue) {
    int value = 1;
    At(3, FramePhase::Update, [&] { value = 1; });  // the same value again is no change
    At(4, FramePhase::Update, [&] { value = 5; });
    std::optional<int> reported;
    std::optional<Mark> when;
    // The locals are passed as references, not captured, because the lambda object is gone after
    // this statement while the coroutine goes on.
    [](FrameWaitTest* test, int& watched, std::optional<int>& out, std::optional<Mark>& at) -> Task<void> {
        out = co_await WaitUntilValueChanged([&watched] { return watched; }, FramePhase::PostLateUpdate);
        at = test->Now();
    }(this, value, reported, when).Forget();
    Frames(6);
    EXPECT_EQ(reported, 5);
    // The change is made in Update of frame 4 and the poll comes later in that frame, at
    // PostLateUpdate, so it is noticed without losing a frame.
    EXPECT_EQ(when, (Mark{4, FramePhase::PostLateUpdate}));
}

TEST_F(FrameWaitTest, ErrorOfAConditionEndsOnlyItsFlow) {
    std::string caught;
    bool otherResumed = false;
    [](std::string& out) -> Task<void> {
        try {
            // The condition throws while the scheduler polls it, yet the error comes out of this
            // co_await, where the flow can catch it.
            co_await WaitUntil([]() -> bool { throw std::runtime_error("bad condition"); });
        } catch (const std::runtime_error& e) {
            out = e.what();
        }
    }(caught).Forget();
    [](bool& resumed) -> Task<void> {
        co_await Yield();
        resumed = true;
    }(otherResumed).Forget();
    // Both flows wait for the same Update phase. If the error escaped into the scheduler's pass,
    // the second flow might not get its turn.
    Frames(2);
    EXPECT_EQ(caught, "bad condition");
    EXPECT_TRUE(otherResumed);
}

TEST_F(FrameWaitTest, SchedulerRecoversFromAWorldResetAlone) {
    Task<void> old = Delay(100);
    Frames(2);
    World::Reset();  // drops the scheduler's listeners behind its back
    // The first wait after the world's reset has to work without a call to FrameScheduler::Reset;
    // by the time it is made, the old delay must have ended as canceled too.
    Task<void> fresh = Yield();
    EXPECT_EQ(old.Status(), TaskStatus::Canceled);
    Frames(1);
    EXPECT_EQ(fresh.Status(), TaskStatus::Succeeded);
}

TEST_F(FrameWaitTest, ResetEndsWaitingFlowsAsCanceled) {
    Task<void> waiting = Delay(100);
    // A flow that awaits a canceled task and does not catch ends as canceled itself. It holds
    // waiting by reference, so waiting has to outlive it.
    Task<void> chained = [](Task<void>& awaited) -> Task<void> { co_await awaited; }(waiting);
    Frames(2);
    FrameScheduler::Reset();
    EXPECT_EQ(waiting.Status(), TaskStatus::Canceled);
    EXPECT_EQ(chained.Status(), TaskStatus::Canceled);
    EXPECT_EQ(FrameScheduler::PendingCount(FramePhase::Update), 0u);
}

}  // namespace
}  // namespace engine
