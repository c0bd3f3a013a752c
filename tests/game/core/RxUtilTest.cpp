/*
 * Checks when actions put off by RxUtil run and what cancels them. By default an action is tied to
 * the object tagged "Main" that exists when it is scheduled, and is dropped if that object goes
 * first. The tests schedule lambdas that log to ran, step frames, and compare the log.
 */
#include "game/core/RxUtil.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "support/HeadlessWorld.h"

namespace LocalApplication {
namespace {

class RxUtilTest : public testsupport::HeadlessWorld {
protected:
    // Has to be called before scheduling: with no object tagged "Main", a bound action is dropped.
    engine::GameObject* MakeMain() {
        auto* main = engine::GameObject::Create("Scene");
        main->SetTag("Main");
        return main;
    }

    std::vector<std::string> ran;
};

TEST_F(RxUtilTest, RunsOnTheNextFrameWhileTheSceneLives) {
    MakeMain();
    RxUtil::DoNextFrame([this] { ran.push_back("next"); });
    // Scheduled in the same frame as "next", but still waiting after one frame; it has run by the
    // fourth.
    RxUtil::DoNextFrame(3, [this] { ran.push_back("third"); });
    Frames(1);
    EXPECT_EQ(ran, std::vector<std::string>{"next"});
    Frames(3);
    EXPECT_EQ(ran, (std::vector<std::string>{"next", "third"}));
}

TEST_F(RxUtilTest, WithoutMainNothingRunsUnlessUnbound) {
    RxUtil::DoNextFrame([this] { ran.push_back("bound"); });
    // Passing false unties the action from the main object, so it runs without one.
    RxUtil::DoNextFrame([this] { ran.push_back("free"); }, false);
    Frames(2);
    EXPECT_EQ(ran, std::vector<std::string>{"free"});
}

TEST_F(RxUtilTest, SceneChangeInTheSameFrameDropsTheAction) {
    // The new scene brings its own main object, yet the action must not run: it belongs to the one
    // that existed when it was scheduled.
    engine::SceneManager::Register("Next", [this] { MakeMain(); });
    MakeMain();
    bool scheduled = false;
    engine::PlayerLoop::Add(engine::FramePhase::Update, [&] {
        // The callback is called on every update, so the flag limits scheduling and loading to the
        // first.
        if (scheduled) return;
        scheduled = true;
        RxUtil::DoNextFrame([this] { ran.push_back("late"); });
        engine::SceneManager::LoadScene("Next");
    });
    Frames(3);
    ASSERT_TRUE(scheduled);
    EXPECT_TRUE(ran.empty());
}

TEST_F(RxUtilTest, DisposingTheHandleCancels) {
    MakeMain();
    engine::Disposable handle = RxUtil::DoNextFrame([this] { ran.push_back("cancelled"); });
    handle.Dispose();
    Frames(2);
    EXPECT_TRUE(ran.empty());
}

TEST_F(RxUtilTest, DelayRunsOnceInScaledTime) {
    MakeMain();
    float ranAt = -1.0f;
    RxUtil::DoAfter(0.5f, [&ranAt] { ranAt = engine::Time::time(); });
    // With steps of 1/30 second, 14 frames make about 0.47 seconds, just short of the delay, and
    // ten more pass it. The negative start value means "not run yet".
    Frames(14);
    EXPECT_LT(ranAt, 0.0f);
    Frames(10);
    EXPECT_GE(ranAt, 0.5f - 1e-4f);
    EXPECT_LT(ranAt, 0.5f + 2.0f / 30.0f);
}

TEST_F(RxUtilTest, DestroyActionRunsOnlyWhenTheTargetGoesFirst) {
    auto* main = MakeMain();
    auto* target = engine::GameObject::Create("target");
    auto* other = engine::GameObject::Create("other");
    RxUtil::DoOnDestroy(target, [this] { ran.push_back("target"); });
    RxUtil::DoOnDestroy(other, [this] { ran.push_back("other"); });
    engine::Object::Destroy(target);
    Frames(1);
    EXPECT_EQ(ran, std::vector<std::string>{"target"});
    // With the main object gone, the action waiting on "other" is dropped, so destroying "other"
    // afterwards logs nothing.
    engine::Object::Destroy(main);
    Frames(1);
    engine::Object::Destroy(other);
    Frames(1);
    EXPECT_EQ(ran, std::vector<std::string>{"target"});
}

}  // namespace
}  // namespace LocalApplication
