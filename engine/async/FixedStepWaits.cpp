#include "engine/async/FixedStepWaits.h"

#include "engine/async/PhaseAwaiter.h"

namespace engine {

// The scheduler polls the fixed step once per step, so a plain phase wait
// on it already resumes at the next step.
Task<void> WaitForFixedUpdate(CancellationToken token) {
    PhaseAwaiter wait(FramePhase::FixedUpdate, {}, token);
    co_await wait;
}

}  // namespace engine
