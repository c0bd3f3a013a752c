/*
 * Covers values that push their changes to observers, streams driven by frames and timers, and the
 * handles that end a subscription. A subscription stays alive when its returned Disposable is
 * dropped, and ends when it is disposed, when its stream completes or when its observer throws.
 * The stream tests note the frame in which each value arrives, so they check timing as well as
 * content.
 */
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "AsyncTestWorld.h"
#include "engine/async/CompositeDisposable.h"
#include "engine/async/Disposable.h"
#include "engine/async/Observable.h"
#include "engine/async/ReactiveProperty.h"

namespace engine {
namespace {

using ReactiveTest = AsyncTestWorld;

// Subscribing delivers the current value 1 at once. Setting 1 again and the second 2 are no
// changes, so only 2 and 3 follow; 4 comes after Dispose and is stored but not delivered.
TEST_F(ReactiveTest, PropertyTellsTheCurrentValueThenEachDistinctChange) {
    ReactiveProperty<int> property(1);
    std::vector<int> seen;
    Disposable subscription = property.Subscribe([&](int v) { seen.push_back(v); });
    property.Value(1);
    property.Value(2);
    property.Value(2);
    property.Value(3);
    subscription.Dispose();
    property.Value(4);
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(property.Value(), 4);
}

TEST_F(ReactiveTest, PropertyChangedByAnObserverEndsWithTheLatestValueForAll) {
    ReactiveProperty<int> property(0);
    std::vector<std::string> seen;
    property.Subscribe([&](int v) {
        seen.push_back("a" + std::to_string(v));
        // Sets the property from inside its own notification. The nested change goes out to both
        // observers first, giving a2 and b2; the outer round then has to stop, or b would get the
        // outdated 1 last.
        if (v == 1) property.Value(2);
    });
    property.Subscribe([&](int v) { seen.push_back("b" + std::to_string(v)); });
    // Drops a0 and b0, which the two subscriptions delivered on their own.
    seen.clear();
    property.Value(1);
    // b never hears of 1 after 2.
    EXPECT_EQ(seen, (std::vector<std::string>{"a1", "a2", "b2"}));
}

TEST_F(ReactiveTest, SubscriptionOutlivingItsPropertyIsHarmless) {
    // Declared outside the block so that it is disposed after the property is gone; the second
    // Dispose has to do nothing.
    Disposable subscription;
    {
        ReactiveProperty<std::string> property("x");
        subscription = property.Subscribe([](const std::string&) {});
    }
    subscription.Dispose();
    subscription.Dispose();
}

TEST_F(ReactiveTest, EveryUpdateCountsFramesFromTheNextUpdate) {
    std::vector<std::pair<std::int64_t, int>> seen;
    Disposable subscription = Observable::EveryUpdate().Subscribe([&](std::int64_t n) {
        EXPECT_EQ(Now().phase, FramePhase::Update);
        seen.emplace_back(n, Now().frame);
    });
    Frames(3);
    subscription.Dispose();
    Frames(2);
    // Each pair is the running count and the frame: the count starts at 0 in frame 1, and nothing
    // arrives in the two frames after Dispose.
    EXPECT_EQ(seen, (std::vector<std::pair<std::int64_t, int>>{{0, 1}, {1, 2}, {2, 3}}));
}

TEST_F(ReactiveTest, TimersEmitOnTheirClockAndComplete) {
    std::vector<std::string> seen;
    // Builds an observer that writes entries such as interval1@4: the stream's name, the number it
    // sent and the frame it came in. name is copied because the outer lambda's parameter ends with
    // the call.
    auto record = [&](const char* name) {
        return [this, &seen, name](std::int64_t n) { seen.push_back(name + std::to_string(n) + "@" + std::to_string(Now().frame)); };
    };
    bool completed = false;
    Observable::Timer(3 * kFrame).Subscribe(record("timer"), [&] { completed = true; });
    Disposable interval = Observable::Interval(2 * kFrame).Subscribe(record("interval"));
    Observable::NextFrame(FramePhase::PostLateUpdate).Subscribe(record("next"));
    Observable::TimerFrame(2).Subscribe(record("frame"));
    // The interval fires in frames 2 and 4 and is disposed before its next turn in frame 6. The
    // three extra frames would show a value sent too late.
    Frames(5);
    interval.Dispose();
    Frames(3);
    EXPECT_TRUE(completed);
    EXPECT_EQ(seen, (std::vector<std::string>{"next0@1", "interval0@2", "frame0@2", "timer0@3", "interval1@4"}));
}

TEST_F(ReactiveTest, ThrowingObserverEndsOnlyItsSubscription) {
    int calls = 0, others = 0;
    Observable::EveryUpdate().Subscribe([&](std::int64_t) {
        ++calls;
        // The throw ends this subscription after its first call, while the other one counts all 3
        // frames; the error reaches the log once, not once per frame.
        throw std::runtime_error("observer failed");
    });
    Observable::EveryUpdate().Subscribe([&](std::int64_t) { ++others; });
    Frames(3);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(others, 3);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("observer failed"), std::string::npos);
}

TEST_F(ReactiveTest, CompositeDisposesItsMembersAndLaterAdditionsAtOnce) {
    std::vector<int> disposed;
    CompositeDisposable group;
    Disposable::Create([&] { disposed.push_back(1); }).AddTo(group);
    Disposable two = Disposable::Create([&] { disposed.push_back(2); });
    group.Add(two);
    // Clear disposes 1 and 2 in the order they were added and leaves the group usable, so 3 can
    // still join. After Dispose the group is closed, and 4 is disposed the moment it is added.
    group.Clear();
    EXPECT_EQ(disposed, (std::vector<int>{1, 2}));
    EXPECT_EQ(group.Count(), 0u);
    two.Dispose();  // once only
    group.Add(Disposable::Create([&] { disposed.push_back(3); }));
    group.Dispose();
    EXPECT_TRUE(group.IsDisposed());
    group.Add(Disposable::Create([&] { disposed.push_back(4); }));
    EXPECT_EQ(disposed, (std::vector<int>{1, 2, 3, 4}));
}

}  // namespace
}  // namespace engine
