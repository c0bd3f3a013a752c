#pragma once
// The frame loop: every frame runs the phases below in this order. Engine
// areas and flows hook into a phase with PlayerLoop::Add; the app driver (or a
// test) runs a frame with PlayerLoop::RunFrame.
#include <cstdint>
#include <functional>

namespace engine {

enum class FramePhase : std::uint8_t {
    Input,           // platform events become input state
    FixedUpdate,     // FixedUpdate steps at 50 per second of game time
    Update,          // Behaviour::Update, then flows waiting on Update
    PreLateUpdate,   // flows that wait for the point before LateUpdate
    LateUpdate,      // Behaviour::LateUpdate
    Layout,          // UI layout and canvases
    PostLateUpdate,  // end-of-frame flows
    Destroy,         // deferred destruction
    SceneSwitch,     // a pending single-mode scene load
    EndOfFrame,      // end-of-frame listeners (stores write their files here)
    Draw,            // rendering
};

using PhaseListenerId = std::uint64_t;

class PlayerLoop {
public:
    // Calls fn every frame at phase, after the engine's own work of that
    // phase, in the order of registration. Safe to call from inside a
    // listener; the new listener runs from the next pass of that phase.
    static PhaseListenerId Add(FramePhase phase, std::function<void()> fn);
    // Safe to call from inside a listener, including for itself.
    static void Remove(PhaseListenerId id);
    // Runs one whole frame; unscaledDeltaSeconds is the real time since the
    // previous frame (headless runs pass exactly 1/30).
    static void RunFrame(double unscaledDeltaSeconds);
};

}  // namespace engine
