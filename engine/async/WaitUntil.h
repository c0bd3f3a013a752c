#pragma once
// Waits on a condition polled once per frame at phase, from the next pass
// of that phase on (a condition that already holds still waits for that
// pass). An exception of the condition ends the waiting flow with it.
#include <functional>
#include <memory>
#include <utility>

#include "engine/async/CancellationToken.h"
#include "engine/async/PhaseAwaiter.h"
#include "engine/async/Task.h"
#include "engine/core/PlayerLoop.h"

namespace engine {

Task<void> WaitUntil(std::function<bool()> predicate, FramePhase phase = FramePhase::Update,
                     CancellationToken token = {});

Task<void> WaitWhile(std::function<bool()> predicate, FramePhase phase = FramePhase::Update,
                     CancellationToken token = {});

// Reads getter() now, then resumes once it returns a different value and
// gives that new value.
template <class Getter>
auto WaitUntilValueChanged(Getter getter, FramePhase phase = FramePhase::Update, CancellationToken token = {})
    -> Task<std::decay_t<decltype(getter())>> {
    using V = std::decay_t<decltype(getter())>;
    auto last = std::make_shared<V>(getter());
    PhaseAwaiter wait(
        phase,
        [&getter, last] {
            V now = getter();
            if (now == *last) return false;
            *last = std::move(now);
            return true;
        },
        token);
    co_await wait;
    co_return std::move(*last);
}

}  // namespace engine
