/*
 * Turns a wait in seconds into a deadline on the chosen clock, which a PhaseAwaiter then tests at
 * each pass.
 */
#include "engine/async/Delay.h"

#include "engine/async/DelayClock.h"
#include "engine/async/PhaseAwaiter.h"

namespace engine {

Task<void> Delay(double seconds, DelayType type, FramePhase phase, CancellationToken token) {
    const double deadline = DelayClock::Now(type) + seconds;
    PhaseAwaiter wait(phase, [type, deadline] { return DelayClock::Reached(type, deadline); }, token);
    co_await wait;
}

}  // namespace engine
