/*
 * Checks when work handed to the main thread runs. Worker threads or the main thread post actions,
 * a frame drains what is waiting before its Input listeners, and an action posted during that
 * drain waits for the following frame. A world reset empties the queue but keeps the identity of
 * the main thread.
 */
#include "engine/core/MainLoop.h"

#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "CoreFixture.h"

namespace coretest {
namespace {

using engine::FramePhase;
using engine::MainLoop;
using engine::PlayerLoop;
using ::testing::ElementsAre;

using MainLoopTest = CoreTest;

TEST_F(MainLoopTest, PostsFromManyThreadsRunOnceOnTheMainThreadInOrderPerThread) {
    constexpr int kThreads = 4;
    constexpr int kPerThread = 200;
    std::vector<std::pair<int, int>> ran;  // touched on the main thread only
    bool allOnMain = true;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            EXPECT_FALSE(MainLoop::IsMainThread());
            for (int i = 0; i < kPerThread; ++i) {
                MainLoop::Post([&, t, i] {
                    allOnMain = allOnMain && MainLoop::IsMainThread();
                    ran.emplace_back(t, i);
                });
            }
        });
    }
    // Joining before the first frame puts all 800 posts in the queue, so the worker threads are
    // gone when the actions write to the unguarded vector.
    for (auto& thread : threads) thread.join();
    EXPECT_TRUE(ran.empty()) << "nothing runs before the next frame";
    Frames();
    // The first frame should drain everything; a second one would show an action that stayed
    // queued and ran again, as more than 800 entries.
    Frames();
    EXPECT_TRUE(allOnMain);
    ASSERT_EQ(ran.size(), static_cast<std::size_t>(kThreads * kPerThread)) << "each runs exactly once";
    std::vector<int> next(kThreads, 0);
    for (auto [t, i] : ran) {
        EXPECT_EQ(i, next[t]) << "thread " << t;
        next[t] = i + 1;
    }
}

TEST_F(MainLoopTest, ActionsRunAtTheStartOfTheNextFrameAndTheirOwnPostsWaitAFrame) {
    std::vector<std::string> log;
    PlayerLoop::Add(FramePhase::Input, [&] { log.push_back("Input"); });
    PlayerLoop::Add(FramePhase::Draw, [&] {
        // True in the first frame alone, when the log holds "first" and "Input"; without the test
        // each Draw would post again.
        if (log.size() == 2) MainLoop::Post([&] { log.push_back("posted in Draw"); });
    });
    MainLoop::Post([&] {
        log.push_back("first");
        MainLoop::Post([&] { log.push_back("posted by first"); });
    });
    EXPECT_TRUE(log.empty());
    Frames(3);
    EXPECT_THAT(log, ElementsAre("first", "Input", "posted by first", "posted in Draw", "Input", "Input"));
}

TEST_F(MainLoopTest, ResetDropsWhatHasNotRun) {
    bool ran = false;
    MainLoop::Post([&] { ran = true; });
    // The post is still queued here, so the reset has to discard it before a frame can run it.
    engine::World::Reset();
    Frames();
    EXPECT_FALSE(ran);
    EXPECT_TRUE(MainLoop::IsMainThread());
}

}  // namespace
}  // namespace coretest
