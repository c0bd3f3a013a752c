#pragma once
// Waits on the engine's fixed step (FramePhase::FixedUpdate, 50 per second
// of game time), which may run twice in one frame or not at all.
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"

namespace engine {

// Resumes after the FixedUpdate work of the next fixed step: the next step
// of this frame when one is still to come, even when awaited inside a fixed
// step. Awaited from a component's FixedUpdate, it resumes at the end of
// that same step, as the familiar wait does.
Task<void> WaitForFixedUpdate(CancellationToken token = {});

}  // namespace engine
