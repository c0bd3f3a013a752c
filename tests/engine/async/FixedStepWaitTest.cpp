#include <vector>

#include "AsyncTestWorld.h"
#include "engine/async/CancellationTokenSource.h"
#include "engine/async/FixedStepWaits.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

class FixedStepWaitTest : public AsyncTestWorld {
protected:
    // Waits for the fixed step again and again, noting each resume.
    static Task<void> Loop(std::vector<Mark>& marks, std::vector<float>& fixedTimes, CancellationToken token) {
        for (;;) {
            Task<void> step = WaitForFixedUpdate(token);
            co_await step;
            marks.push_back(Now());
            fixedTimes.push_back(Time::fixedTime());
        }
    }
};

TEST_F(FixedStepWaitTest, ALoopResumesOncePerFixedStepEvenTwiceInAFrame) {
    std::vector<Mark> marks;
    std::vector<float> fixedTimes;
    CancellationTokenSource cts;
    Loop(marks, fixedTimes, cts.Token()).Forget();
    Frames(30);  // one second of game time: 50 steps

    ASSERT_EQ(marks.size(), 50u);
    for (const Mark& m : marks) EXPECT_EQ(m.phase, FramePhase::FixedUpdate) << m;
    for (std::size_t i = 1; i < fixedTimes.size(); ++i) EXPECT_GT(fixedTimes[i], fixedTimes[i - 1]);
    // 1/30 s frames hold one or two 0.02 s steps; a two-step frame resumes twice.
    int twice = 0;
    for (std::size_t i = 1; i < marks.size(); ++i) twice += marks[i].frame == marks[i - 1].frame;
    EXPECT_EQ(twice, 20);
    cts.Cancel();
}

TEST_F(FixedStepWaitTest, NoStepNoResumeAndCancellingEndsTheWait) {
    std::vector<Mark> marks;
    std::vector<float> fixedTimes;
    CancellationTokenSource cts;
    Loop(marks, fixedTimes, cts.Token()).Forget();
    Time::SetTimeScale(0.0f);  // the fixed step stops with game time
    Frames(5);
    EXPECT_TRUE(marks.empty());
    Time::SetTimeScale(1.0f);
    Frames(1);
    EXPECT_EQ(marks.size(), 1u);

    cts.Cancel();
    Frames(5);
    EXPECT_EQ(marks.size(), 1u);
    EXPECT_EQ(FrameScheduler::PendingCount(FramePhase::FixedUpdate), 0u);
    EXPECT_TRUE(errors.empty());
}

}  // namespace
}  // namespace engine
