/*
 * Runs one frame as a fixed sequence of phases: each is recorded in the world state, does the
 * engine's own work if it has some, then invokes its listeners. Listener ids pack the event's
 * handler id with the phase, so Remove finds the right list without a search.
 */
#include "engine/core/PlayerLoop.h"

#include "engine/core/Destruction.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/MainLoop.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/WorldState.h"

namespace engine {
namespace {

// A listener id carries its phase in the low bits.
constexpr PhaseListenerId kPhaseBits = 4;
static_assert(WorldState::kPhaseCount <= (1u << kPhaseBits));

Event<>& Listeners(FramePhase phase) {
    return WorldState::Get().phaseListeners[static_cast<std::size_t>(phase)];
}

void Enter(FramePhase phase) { WorldState::Get().phase = phase; }

}  // namespace

PhaseListenerId PlayerLoop::Add(FramePhase phase, std::function<void()> fn) {
    EventHandlerId id = Listeners(phase).Add(std::move(fn));
    if (id == 0) return 0;
    // Handler 5 in Update (2) becomes 5 * 16 + 2 = 82; Remove gets back 82 & 15 = 2 and 82 >> 4 =
    // 5.
    return (id << kPhaseBits) | static_cast<PhaseListenerId>(phase);
}

void PlayerLoop::Remove(PhaseListenerId id) {
    auto phase = static_cast<std::size_t>(id & ((1u << kPhaseBits) - 1));
    // Four bits can hold numbers beyond the last phase, which would index outside the array.
    if (phase >= WorldState::kPhaseCount) return;
    Listeners(static_cast<FramePhase>(phase)).Remove(id >> kPhaseBits);
}

void PlayerLoop::RunFrame(double unscaledDeltaSeconds) {
    auto& state = WorldState::Get();
    // A frame started from inside a frame would run hooks re-entrantly.
    if (state.inFrame) return;
    state.inFrame = true;
    // Clears the flag on every way out, including an exception from a hook; otherwise later frames
    // would return at once.
    struct Leave {
        ~Leave() { WorldState::Get().inFrame = false; }
    } leave;

    Time::BeginFrame(unscaledDeltaSeconds);
    Enter(FramePhase::Input);
    MainLoop::RunPosted();
    Listeners(FramePhase::Input).Invoke();

    Enter(FramePhase::FixedUpdate);
    Lifecycle::RunStarts();
    Time::RunFixedSteps([] {
        Lifecycle::RunFixedUpdate();
        Listeners(FramePhase::FixedUpdate).Invoke();
    });

    Enter(FramePhase::Update);
    // A second pass, for starts that became due during the fixed steps.
    Lifecycle::RunStarts();
    Lifecycle::RunUpdate();
    Listeners(FramePhase::Update).Invoke();

    Enter(FramePhase::PreLateUpdate);
    Listeners(FramePhase::PreLateUpdate).Invoke();

    Enter(FramePhase::LateUpdate);
    Lifecycle::RunLateUpdate();
    Listeners(FramePhase::LateUpdate).Invoke();

    Enter(FramePhase::Layout);
    Listeners(FramePhase::Layout).Invoke();

    Enter(FramePhase::PostLateUpdate);
    Listeners(FramePhase::PostLateUpdate).Invoke();

    Enter(FramePhase::Destroy);
    Destruction::RunQueue();
    Listeners(FramePhase::Destroy).Invoke();

    Enter(FramePhase::SceneSwitch);
    // Comes after the destroy queue, so objects already queued are dealt with before the old scene
    // is torn down.
    SceneManager::RunPendingLoad();
    Listeners(FramePhase::SceneSwitch).Invoke();

    Enter(FramePhase::EndOfFrame);
    Listeners(FramePhase::EndOfFrame).Invoke();

    Enter(FramePhase::Draw);
    Listeners(FramePhase::Draw).Invoke();
}

}  // namespace engine
