#pragma once
// A polled state machine: the owner calls Update once per frame; a requested
// change takes effect at the start of the next Update (exit, history, entry,
// then the new state's per-frame step). StateManager<> runs plain States.
#include <concepts>
#include <memory>
#include <optional>
#include <utility>

#include "game/core/DropOutStack.h"
#include "game/core/State.h"
#include "game/core/StateBase.h"
#include "game/core/UnlimitedStack.h"

namespace LocalApplication {

template <typename T = State>
    requires std::derived_from<T, StateBase>
class StateManager {
public:
    using StatePtr = std::shared_ptr<T>;

    static constexpr int HistoryLimit = 10;

    // The first state is entered by the first Update.
    explicit StateManager(StatePtr firstState) : history_(HistoryLimit, nullptr) { Change(std::move(firstState)); }

    const StatePtr& current() const { return current_; }
    const StatePtr& next() const { return next_; }
    const StatePtr& before() const { return before_; }

    void Update() {
        do {
            repeat_ = false;
            if (next_) {
                // Held here: the exit may Stop the machine, which clears
                // current.
                StatePtr leaving = current_;
                if (leaving) {
                    if (!skipNextExit_) leaving->Exit();
                    skipNextExit_ = false;
                    if (!willBackState_) history_.Push(leaving);
                }
                willBackState_ = false;
                // Read next only now: a change asked for during the exit
                // replaces the target before it is entered, and a Stop or a
                // Back with an empty history leaves no target at all.
                before_ = leaving;
                current_ = next_;
                if (current_ && !skipNextEnter_) current_->Enter();
                skipNextEnter_ = false;
                // A change asked for during the entry is dropped.
                next_ = nullptr;
            }
            if (current_) current_->Update();
        } while (repeat_);
    }

    void Change(StatePtr s) { Change(std::move(s), false, false); }
    void Change(StatePtr s, bool skipExit, bool skipEnter) {
        next_ = std::move(s);
        skipNextExit_ = skipExit;
        skipNextEnter_ = skipEnter;
    }

    // Returns to the last left state; nothing happens with an empty history.
    void Back() { Back(false, false); }
    void Back(bool skipExit, bool skipEnter) {
        next_ = history_.Pop();
        skipNextExit_ = skipExit;
        skipNextEnter_ = skipEnter;
        if (next_) willBackState_ = true;
    }
    bool CanBack() const { return history_.Count() > 0; }

    void Reload(bool pushHistory) { Reload(false, false, pushHistory); }
    void Reload(bool skipExit, bool skipEnter, bool pushHistory) {
        next_ = current_;
        skipNextExit_ = skipExit;
        skipNextEnter_ = skipEnter;
        if (!pushHistory) willBackState_ = true;
    }

    void Push() { PushStack().Push(current_); }
    void Push(StatePtr state, bool skipExit, bool skipEnter) {
        Push();
        Change(std::move(state), skipExit, skipEnter);
    }
    // Pop with nothing pushed does nothing.
    void Pop() { Pop(false, false); }
    void Pop(bool skipExit, bool skipEnter) {
        if (!stack_ || stack_->Count() == 0) return;
        Change(stack_->Pop(), skipExit, skipEnter);
    }

    // Idle until the next Change; no exit runs.
    void Stop() {
        current_ = nullptr;
        next_ = nullptr;
    }
    bool IsStop() const { return !current_ && !next_; }

    // The running Update makes one more pass before it returns.
    void Repeat() { repeat_ = true; }

private:
    UnlimitedStack<StatePtr>& PushStack() {
        if (!stack_) stack_.emplace();
        return *stack_;
    }

    StatePtr current_;
    StatePtr next_;
    StatePtr before_;
    DropOutStack<StatePtr> history_;
    std::optional<UnlimitedStack<StatePtr>> stack_;
    bool repeat_ = false;
    bool willBackState_ = false;
    bool skipNextExit_ = false;
    bool skipNextEnter_ = false;
};

}  // namespace LocalApplication
