/*
 * Expresses waits in frames as PhaseAwaiter conditions on the frame count.
 */
#include "engine/async/FrameWaits.h"

#include "engine/async/PhaseAwaiter.h"
#include "engine/core/Time.h"

namespace engine {

// Awaiters are named locals throughout: g++ 12 mishandles temporaries with
// destructors inside co_await expressions.
Task<void> Yield(FramePhase phase, CancellationToken token) {
    PhaseAwaiter wait(phase, {}, token);
    co_await wait;
}

Task<void> NextFrame(FramePhase phase, CancellationToken token) { return DelayFrame(1, phase, token); }

Task<void> DelayFrame(int frames, FramePhase phase, CancellationToken token) {
    if (frames <= 0) {
        PhaseAwaiter wait(phase, {}, token);
        co_await wait;
        co_return;
    }
    const std::int64_t target = Time::frameCount() + frames;
    // Awaited in frame 10 with frames 3, the target is 13. The test is >= because a phase such as
    // the fixed step may have no pass in the target frame itself.
    PhaseAwaiter wait(phase, [target] { return Time::frameCount() >= target; }, token);
    co_await wait;
}

}  // namespace engine
