/*
 * Drives the state machine with states that log their callbacks or call back into the machine,
 * then compares order and current state. Change and Back record a request, and the next Update
 * carries it out: exit of the old state, history entry, enter and update of the new one. A request
 * made inside a callback depends on the phase: during exit it replaces the target, during enter it
 * is dropped, and during update it waits unless Repeat asks for another pass.
 */
#include "game/core/StateManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace LocalApplication {
namespace {

class StateManagerTest : public ::testing::Test {
protected:
    // Each callback appends the state's name and phase, so the log is the full call order. The
    // callbacks capture this fixture, so the states must not outlive it.
    std::shared_ptr<State> MakeState(const std::string& name) {
        return std::make_shared<State>([this, name] { log.push_back(name + ".enter"); },
                                       [this, name] { log.push_back(name + ".update"); },
                                       [this, name] { log.push_back(name + ".exit"); });
    }

    std::vector<std::string> log;
};

TEST_F(StateManagerTest, InitRunsOnTheFirstEntryOnly) {
    // This constructor takes an init callback first, which receives the State itself. Null
    // callbacks are skipped, which is why the log goes straight from a.enter to b.enter with no
    // update or exit of a.
    auto a = std::make_shared<State>([this](State&) { log.push_back("a.init"); },
                                     [this] { log.push_back("a.enter"); }, nullptr, nullptr);
    auto b = MakeState("b");
    StateManager<> machine(a);
    machine.Update();
    machine.Change(b);
    machine.Update();
    machine.Change(a);
    machine.Update();
    EXPECT_EQ(log, (std::vector<std::string>{"a.init", "a.enter", "b.enter", "b.update", "b.exit", "a.enter"}));
}

TEST_F(StateManagerTest, ChangeRunsExitHistoryEntryAndUpdateInOneUpdate) {
    auto a = MakeState("a");
    auto b = MakeState("b");
    StateManager<> machine(b);
    EXPECT_EQ(machine.current(), nullptr);  // the constructor enters nothing
    machine.Update();
    // Drops what the first Update logged for entering b, so that the comparison sees the change
    // alone.
    log.clear();
    machine.Change(a);
    machine.Update();
    EXPECT_EQ(log, (std::vector<std::string>{"b.exit", "a.enter", "a.update"}));
    EXPECT_EQ(machine.before(), b);
    EXPECT_TRUE(machine.CanBack());
}

TEST_F(StateManagerTest, BackWalksTheLatestTenLeftStates) {
    std::vector<std::shared_ptr<State>> states;
    for (int i = 0; i <= 11; ++i) states.push_back(MakeState(std::to_string(i)));
    StateManager<> machine(states[0]);
    machine.Update();
    for (int i = 1; i <= 11; ++i) {
        machine.Change(states[i]);
        machine.Update();
    }
    // Left: 0..10; the history keeps 1..10.
    for (int expected = 10; expected >= 1; --expected) {
        machine.Back();
        machine.Update();
        EXPECT_EQ(machine.current(), states[expected]);
    }
    EXPECT_FALSE(machine.CanBack());
    // With the history used up, Back is ignored and state 1, the last one reached, stays current.
    machine.Back();
    machine.Update();
    EXPECT_EQ(machine.current(), states[1]);
}

TEST_F(StateManagerTest, SkipFlagsAndReloadWithoutHistory) {
    auto a = MakeState("a");
    auto b = MakeState("b");
    StateManager<> machine(a);
    machine.Update();
    log.clear();
    // The two flags suppress the exit of a and the enter of b, so the update of b is the sole call
    // left.
    machine.Change(b, true, true);
    machine.Update();
    EXPECT_EQ(log, (std::vector<std::string>{"b.update"}));

    // The history holds just a at this point. A recorded reload would put b on top of it, and the
    // Back below would lead to b again.
    machine.Reload(false);
    machine.Update();
    machine.Back();
    machine.Update();
    EXPECT_EQ(machine.current(), a);  // the reload left no entry of b
}

TEST_F(StateManagerTest, RepeatProcessesAChangeInTheSameUpdate) {
    auto b = MakeState("b");
    // The callbacks need the machine, but the machine needs its first state to be constructed, so
    // they reach it through a pointer filled in afterwards. This works because the constructor
    // runs no callback.
    StateManager<>* machinePtr = nullptr;
    auto a = std::make_shared<State>(nullptr, [&] {
        log.push_back("a.update");
        machinePtr->Change(b);
        // Asks the running Update for another pass; without it the change to b would wait for the
        // next Update.
        machinePtr->Repeat();
    }, [this] { log.push_back("a.exit"); });
    StateManager<> machine(a);
    machinePtr = &machine;
    machine.Update();
    EXPECT_EQ(log, (std::vector<std::string>{"a.update", "a.exit", "b.enter", "b.update"}));
}

TEST_F(StateManagerTest, ChangeDuringExitRetargetsAndDuringEnterIsDropped) {
    auto c = MakeState("c");
    auto b = MakeState("b");
    StateManager<>* machinePtr = nullptr;
    // The exit of a runs while the machine is on its way to b. The change made here replaces that
    // target, so the machine ends in c.
    auto a = std::make_shared<State>(nullptr, nullptr, [&] { machinePtr->Change(c); });
    auto d = std::make_shared<State>([&] { machinePtr->Change(b); }, nullptr, nullptr);
    StateManager<> machine(a);
    machinePtr = &machine;
    machine.Update();
    machine.Change(b);
    machine.Update();
    EXPECT_EQ(machine.current(), c);

    machine.Change(d);
    machine.Update();
    // A request that was merely delayed would be carried out by this second Update; d still being
    // current shows that it was dropped.
    machine.Update();
    EXPECT_EQ(machine.current(), d);
}

TEST_F(StateManagerTest, StopIdlesAndPopWithoutPushDoesNothing) {
    auto a = MakeState("a");
    StateManager<> machine(a);
    machine.Update();
    // Nothing was pushed, so there is no state to return to and the call has no effect.
    machine.Pop();
    machine.Stop();
    EXPECT_TRUE(machine.IsStop());
    // Cleared after Stop, so that the check covers just the idle Update.
    log.clear();
    machine.Update();
    EXPECT_TRUE(log.empty());
}

// An exit that stops the machine, or steps back with nothing to go back to,
// leaves no state to enter: the machine idles instead of entering null.
TEST_F(StateManagerTest, ExitThatStopsOrBacksWithoutHistoryLeavesTheMachineIdle) {
    struct Case {
        const char* what;
        void (*request)(StateManager<>&);
    };
    const Case cases[] = {
        {"Stop", [](StateManager<>& m) { m.Stop(); }},
        {"Back", [](StateManager<>& m) { m.Back(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        log.clear();
        StateManager<>* machinePtr = nullptr;
        auto a = std::make_shared<State>(nullptr, nullptr, [&] {
            log.push_back("a.exit");
            // At this moment a is still exiting and has no history entry yet. Back therefore finds
            // nothing and leaves no target, which ends the same way as Stop.
            c.request(*machinePtr);
        });
        auto b = MakeState("b");
        StateManager<> machine(a);
        machinePtr = &machine;
        machine.Update();
        machine.Change(b);
        machine.Update();
        // b was the target of the Change but is not entered, because the request made during the
        // exit took its place.
        EXPECT_EQ(log, (std::vector<std::string>{"a.exit"}));
        EXPECT_TRUE(machine.IsStop());
        EXPECT_EQ(machine.before(), a);
        // An idle Update must neither enter b late nor run the exit of a a second time.
        machine.Update();
        EXPECT_EQ(log.size(), 1u);
        // The left state is in the history, so the machine can come back.
        machine.Back();
        machine.Update();
        EXPECT_EQ(machine.current(), a);
    }
}

}  // namespace
}  // namespace LocalApplication
