#pragma once
// Runs pollers on the main loop at a chosen phase of each frame, after the
// engine's own work of that phase. A poller returns true when it is
// finished. One added before its phase has begun in this frame is first
// polled in this frame; one added once the phase has begun (also from the
// engine's work of that phase, e.g. a Behaviour's Update) or between frames
// is first polled in the next frame. The fixed step counts passes, not
// frames: a poller added for it is first polled at the next pass, which may
// be a second step of the same frame. A poller that throws is dropped and
// its error reported to TaskErrorLog. Flows, timers and time-outs of this
// folder are built on it.
#include <cstddef>
#include <cstdint>
#include <functional>

#include "engine/core/PlayerLoop.h"

namespace engine {

class FrameScheduler {
public:
    using Poller = std::function<bool()>;

    // abort, when given, is called instead of the poller by Reset().
    static void Add(FramePhase phase, Poller poller, std::function<void()> abort = {});

    // Ends everything that waits on the scheduler: waiting flows end with
    // OperationCanceledException (so their frames are freed), timers are
    // dropped, and the scheduler unhooks from the PlayerLoop. World::Reset()
    // calls it once the scheduler has been used.
    static void Reset();

    // Pollers waiting at a phase (for diagnostics and tests).
    static std::size_t PendingCount(FramePhase phase);
};

}  // namespace engine
