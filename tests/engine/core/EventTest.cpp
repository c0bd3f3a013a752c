/*
 * Checks what an event does when its handlers change it while it is being invoked: removals count
 * at once, additions wait for the next call, and the event itself may be destroyed.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Event.h"

namespace {

using engine::Event;
using engine::EventHandlerId;
using ::testing::ElementsAre;

TEST(Event, HandlersRunInOrderAndChangesDuringInvokeApplyFromTheNextCall) {
    Event<int> e;
    std::vector<int> log;
    // Declared ahead of the handler that captures it by reference, since the id exists only after
    // the second Add.
    EventHandlerId second = 0;
    EventHandlerId first = e.Add([&](int v) {
        log.push_back(v);
        e.Remove(second);  // removed before its turn: not called
        e.Add([&](int w) { log.push_back(100 + w); });
    });
    second = e.Add([&](int v) { log.push_back(-v); });
    e.Invoke(1);
    EXPECT_THAT(log, ElementsAre(1));
    EXPECT_TRUE(e.Remove(first));
    EXPECT_FALSE(e.Remove(first));
    EXPECT_FALSE(e.Remove(0));
    // The first handler is gone, so only the one it added runs: 100 + 2 = 102.
    e.Invoke(2);
    EXPECT_THAT(log, ElementsAre(1, 102));
    EXPECT_EQ(e.Count(), 1u);
}

TEST(Event, HandlerMayRemoveItselfOrDestroyTheEvent) {
    auto e = std::make_unique<Event<>>();
    int calls = 0;
    EventHandlerId self = 0;
    self = e->Add([&] {
        ++calls;
        e->Remove(self);
    });
    e->Add([&] {
        ++calls;
        e.reset();
    });
    e->Add([&] { ++calls; });  // still runs: the invoke holds the handlers
    e->Invoke();
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(e, nullptr);
}

TEST(Event, NestedInvokeAndEmptyHandler) {
    Event<> e;
    int depth = 0;
    int calls = 0;
    // The outer call sees depth 0 and invokes again; the inner one sees 1 and stops, giving two
    // calls.
    e.Add([&] {
        ++calls;
        if (depth++ == 0) e.Invoke();
    });
    // An empty handler is not stored. Its id 0 belongs to no handler, so Remove(0) returns false.
    EXPECT_EQ(e.Add(nullptr), 0u);
    e.Invoke();
    EXPECT_EQ(calls, 2);
}

}  // namespace
