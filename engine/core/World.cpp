/*
 * Static access to the one WorldState, plus a list of hooks for state kept elsewhere. Reset
 * destroys the scenes first, then runs the hooks, and clears queues and listeners only afterwards,
 * so that whatever the teardown callbacks add there is dropped too.
 */
#include "engine/core/World.h"

#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Destruction.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/WorldState.h"

namespace engine {
namespace {

// Built on first use, so a hook can be added even from the static initializers of another source
// file.
std::vector<std::function<void()>>& ResetHooks() {
    static std::vector<std::function<void()>> hooks;
    return hooks;
}

}  // namespace

void World::AddResetHook(std::function<void()> hook) { ResetHooks().push_back(std::move(hook)); }

void World::Reset() {
    auto& state = WorldState::Get();
    Destruction::DestroyScenes(true);
    for (const auto& hook : ResetHooks()) hook();
    state.startQueue.clear();
    for (auto& listeners : state.phaseListeners) listeners.Clear();
    state.applicationPause.Clear();
    state.paused = false;
    state.inFrame = false;
    state.phase = FramePhase::Input;
    SceneManager::Reset();
    Time::Reset();
    Application::ClearQuitRequest();
}

void World::SetPaused(bool paused) {
    auto& state = WorldState::Get();
    if (state.paused == paused) return;
    // Stored before the callbacks run: IsPaused already gives the new value inside them, and a
    // nested call with the same value returns at once.
    state.paused = paused;
    Lifecycle::SendPause(paused);
    state.applicationPause.Invoke(paused);
}

bool World::IsPaused() { return WorldState::Get().paused; }

Event<bool>& World::applicationPause() { return WorldState::Get().applicationPause; }

bool World::InFrame() { return WorldState::Get().inFrame; }

FramePhase World::CurrentPhase() { return WorldState::Get().phase; }

std::size_t World::ObjectCount() {
    std::size_t n = 0;
    // The negated flag adds 1 for an object not yet destroyed and 0 for one still waiting to be
    // dropped.
    for (const auto& go : WorldState::Get().objects) n += !go->IsDestroyed();
    return n;
}

}  // namespace engine
