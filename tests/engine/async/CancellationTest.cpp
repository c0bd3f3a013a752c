/*
 * Starts flows that wait on a frame delay and checks how cancellation ends them: through a token,
 * a timer, a linked source or a reset of the world. LongWait writes down the frame and phase in
 * which the exception reached it, so the tests can tell a flow ended inside Cancel from one ended
 * by a later frame. The registration test checks the callbacks themselves, and errors reported on
 * the way are collected by the base fixture.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include "AsyncTestWorld.h"
#include "engine/async/CancellationTokenSource.h"
#include "engine/async/Delay.h"
#include "engine/async/FrameWaits.h"
#include "engine/async/OperationCanceledException.h"

namespace engine {
namespace {

class CancellationTest : public AsyncTestWorld {
protected:
    // Waits long with token; records how it ended and where.
    static Task<void> LongWait(CancellationTest* test, CancellationToken token, std::vector<std::string>& log) {
        // The delay is far longer than the frames any test runs, so only cancellation ends the
        // wait. The log is held by reference and must outlive the flow.
        try {
            co_await Delay(100, DelayType::Scaled, FramePhase::Update, token);
            log.push_back("resumed");
        } catch (const OperationCanceledException&) {
            const Mark at = test->Now();
            log.push_back("canceled " + std::to_string(at.frame) + ":" + std::to_string(static_cast<int>(at.phase)));
            // Without the rethrow the flow would count as completed and its status would not be
            // Canceled.
            throw;
        }
    }
};

TEST_F(CancellationTest, CancelEndsTheWaitingFlowInsideCancel) {
    CancellationTokenSource source;
    std::vector<std::string> log;
    Task<void> flow = LongWait(this, source.Token(), log);
    Frames(2);
    EXPECT_TRUE(log.empty());
    source.Cancel();
    // Cancel is called between frames 2 and 3, where Now() reports the Draw phase, number 10. The
    // entry is already there when Cancel returns, so the flow was resumed inside the call.
    EXPECT_EQ(log, std::vector<std::string>{"canceled 2:10"});
    EXPECT_EQ(flow.Status(), TaskStatus::Canceled);
    EXPECT_EQ(FrameScheduler::PendingCount(FramePhase::Update), 1u);  // dropped at its next pass
    Frames(1);
    EXPECT_EQ(FrameScheduler::PendingCount(FramePhase::Update), 0u);
    source.Cancel();  // twice is harmless
}

TEST_F(CancellationTest, ResettingTheWorldEndsWaitingFlows) {
    std::vector<std::string> log;
    // The empty token leaves the reset as the only thing that can end this flow.
    Task<void> flow = LongWait(this, {}, log);
    Frames(1);
    World::Reset();  // alone: the scheduler resets with the world
    EXPECT_EQ(flow.Status(), TaskStatus::Canceled);
    EXPECT_EQ(FrameScheduler::PendingCount(FramePhase::Update), 0u);
    Frames(2);
    // One entry means the flow ended with the reset and the frames after it did not resume it
    // again.
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(CancellationTest, AnAlreadyCanceledTokenEndsTheFlowAtItsNextAwait) {
    CancellationTokenSource source;
    source.Cancel();
    bool passed = false;
    // The lambda captures nothing on purpose: its closure is gone after this statement, while
    // parameters live on in the coroutine's own frame.
    Task<void> flow = [](CancellationToken token, bool& after) -> Task<void> {
        co_await Yield(FramePhase::Update, token);
        after = true;
    }(source.Token(), passed);
    EXPECT_EQ(flow.Status(), TaskStatus::Canceled);  // without waiting a frame
    EXPECT_FALSE(passed);
    EXPECT_EQ(FrameScheduler::PendingCount(FramePhase::Update), 0u);
}

TEST_F(CancellationTest, ForgottenCanceledFlowsAreSilent) {
    CancellationTokenSource source;
    std::vector<std::string> log;
    LongWait(this, source.Token(), log).Forget();
    source.Cancel();
    // Shows that the flow did end, so the empty error list means silence and not a flow that is
    // still waiting.
    EXPECT_EQ(log.size(), 1u);
    EXPECT_TRUE(errors.empty());
}

TEST_F(CancellationTest, CancelAfterFiresOnItsClockAndTheLastCallCounts) {
    CancellationTokenSource replaced;
    replaced.CancelAfter(2 * kFrame, DelayType::Unscaled);
    // Replaces the deadline of the line above: the flow ends in frame 5, and if the first call
    // still counted it would end in frame 2.
    replaced.CancelAfter(5 * kFrame, DelayType::Unscaled);
    CancellationTokenSource realtime;
    realtime.CancelAfter(3 * kFrame);
    std::vector<std::string> replacedLog, realtimeLog;
    LongWait(this, replaced.Token(), replacedLog).Forget();
    LongWait(this, realtime.Token(), realtimeLog).Forget();
    Frames(8);
    // Update is phase 2; the deadlines count from before the first frame.
    EXPECT_EQ(replacedLog, std::vector<std::string>{"canceled 5:2"});
    EXPECT_EQ(realtimeLog, std::vector<std::string>{"canceled 3:2"});
}

TEST_F(CancellationTest, LinkedSourceFollowsAnyParentButNotTheReverse) {
    // Each round cancels a different parent, with new sources, so both links are tested on their
    // own.
    for (int which = 0; which < 2; ++which) {
        CancellationTokenSource a, b;
        CancellationTokenSource linked = CancellationTokenSource::CreateLinkedTokenSource(a.Token(), b.Token());
        std::vector<std::string> log;
        LongWait(this, linked.Token(), log).Forget();
        (which == 0 ? a : b).Cancel();
        EXPECT_TRUE(linked.IsCancellationRequested());
        EXPECT_EQ(log.size(), 1u);
    }
    CancellationTokenSource parent;
    CancellationTokenSource child = CancellationTokenSource::CreateLinkedTokenSource({parent.Token()});
    child.Cancel();
    EXPECT_FALSE(parent.IsCancellationRequested());

    CancellationTokenSource done;
    done.Cancel();
    // A parent cancelled before linking counts too: the new source starts out cancelled.
    EXPECT_TRUE(CancellationTokenSource::CreateLinkedTokenSource({done.Token()}).IsCancellationRequested());
}

TEST_F(CancellationTest, RegistrationsRunOnceInOrderAndDisposedOnesNever) {
    CancellationTokenSource source;
    std::vector<int> calls;
    // Declared ahead of the first callback, which captures it by reference and disposes it during
    // Cancel, after it has been assigned below.
    CancellationTokenRegistration later;
    // The returned registration is thrown away and the callback still runs, so only Dispose
    // removes one.
    source.Token().Register([&] {
        calls.push_back(1);
        later.Dispose();  // a callback may drop one that has not run yet
    });
    later = source.Token().Register([&] { calls.push_back(2); });
    // The exception must not stop the callbacks after it: 3 still runs, and the error goes to the
    // log once.
    source.Token().Register([] { throw std::runtime_error("callback failed"); });
    source.Token().Register([&] { calls.push_back(3); });
    CancellationTokenRegistration disposed = source.Token().Register([&] { calls.push_back(4); });
    disposed.Dispose();
    source.Cancel();
    // The callbacks have been used up by the first call, so the list below stays at 1 and 3.
    source.Cancel();
    EXPECT_EQ(calls, (std::vector<int>{1, 3}));
    source.Token().Register([&] { calls.push_back(5); });  // already cancelled: runs at once
    EXPECT_EQ(calls, (std::vector<int>{1, 3, 5}));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("callback failed"), std::string::npos);
    EXPECT_FALSE(CancellationToken::None().CanBeCanceled());
}

}  // namespace
}  // namespace engine
