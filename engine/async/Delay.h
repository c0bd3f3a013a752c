#pragma once
// Waits counted in seconds, checked once per frame at phase.
#include "engine/async/CancellationToken.h"
#include "engine/async/DelayType.h"
#include "engine/async/Task.h"
#include "engine/core/PlayerLoop.h"

namespace engine {

// Resumes at the first pass of phase at which seconds have passed on the
// clock of type since the call (a zero or negative delay: the next pass).
Task<void> Delay(double seconds, DelayType type = DelayType::Scaled, FramePhase phase = FramePhase::Update,
                 CancellationToken token = {});

}  // namespace engine
