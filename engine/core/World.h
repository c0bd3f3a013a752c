#pragma once
// The process-wide state of the engine: every object, the scenes, the
// frame-phase listeners and the time.
//
// World::Reset() returns the engine to its start state: every object is
// destroyed (OnDisable / OnDestroy run, destroyed events are raised, Refs
// turn null), the scene registry, scene-loaded handlers, frame-phase
// listeners and pause handlers are cleared, time starts again at zero, the
// pause state is off and no quit is requested. Tests and benchmarks call it first so each starts
// clean. Never call it from inside a frame.
#include <cstddef>
#include <functional>

#include "engine/core/Event.h"
#include "engine/core/PlayerLoop.h"

namespace engine {

class World {
public:
    static void Reset();
    // Areas with state of their own beside the world's (the flow scheduler)
    // clear it here: hooks run in every Reset, after the objects are gone,
    // and stay registered across resets.
    static void AddResetHook(std::function<void()> hook);

    // Calls OnApplicationPause(paused) on every active and enabled
    // component, then raises applicationPause. Nothing happens when the
    // state does not change.
    static void SetPaused(bool paused);
    static bool IsPaused();
    static Event<bool>& applicationPause();

    // A frame is running, and which of its phases.
    static bool InFrame();
    static FramePhase CurrentPhase();

    // Live game objects, those queued for destruction included.
    static std::size_t ObjectCount();
};

}  // namespace engine
