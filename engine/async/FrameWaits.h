#pragma once
// Waits counted in frames.
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/PlayerLoop.h"

namespace engine {

// Resumes at the next pass of phase: later in this frame when the phase is
// still to come, else in the next frame (awaited during that very phase, it
// resumes in the next frame).
Task<void> Yield(FramePhase phase = FramePhase::Update, CancellationToken token = {});

// Resumes in the next frame at phase, wherever in this frame it is awaited.
Task<void> NextFrame(FramePhase phase = FramePhase::Update, CancellationToken token = {});

// Resumes frames frames later at phase (frame count + frames); 0 or less
// behaves as Yield.
Task<void> DelayFrame(int frames, FramePhase phase = FramePhase::Update, CancellationToken token = {});

}  // namespace engine
