/*
 * Turns a condition into a flow suspended on one PhaseAwaiter.
 */
#include "engine/async/WaitUntil.h"

namespace engine {

Task<void> WaitUntil(std::function<bool()> predicate, FramePhase phase, CancellationToken token) {
    PhaseAwaiter wait(phase, std::move(predicate), token);
    co_await wait;
}

Task<void> WaitWhile(std::function<bool()> predicate, FramePhase phase, CancellationToken token) {
    // Negated, so the wait ends on the first poll that returns false.
    PhaseAwaiter wait(phase, [predicate = std::move(predicate)] { return !predicate(); }, token);
    co_await wait;
}

}  // namespace engine
