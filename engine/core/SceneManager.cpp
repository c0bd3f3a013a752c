/*
 * Keeps scene builders and one pending name in the world state, and swaps scenes when the frame
 * loop reaches RunPendingLoad. LoadScene only records the name, so no object is torn down under
 * the code that asks for the switch.
 */
#include "engine/core/SceneManager.h"

#include "engine/core/Destruction.h"
#include "engine/core/Time.h"
#include "engine/core/WorldState.h"

namespace engine {

void SceneManager::Register(std::string name, Builder builder) {
    WorldState::Get().sceneBuilders[std::move(name)] = std::move(builder);
}

bool SceneManager::IsRegistered(std::string_view name) {
    auto& builders = WorldState::Get().sceneBuilders;
    return builders.find(name) != builders.end();
}

bool SceneManager::LoadScene(std::string_view name) {
    if (!IsRegistered(name)) return false;
    WorldState::Get().pendingScene = std::string(name);
    return true;
}

bool SceneManager::IsLoadPending() { return WorldState::Get().pendingScene.has_value(); }

Scene SceneManager::GetActiveScene() { return WorldState::Get().activeScene; }

Scene SceneManager::GetPersistentScene() { return Scene{WorldState::kPersistentSceneHandle, kPersistentSceneName}; }

Event<Scene>& SceneManager::sceneLoaded() { return WorldState::Get().sceneLoaded; }

void SceneManager::RunPendingLoad() {
    auto& state = WorldState::Get();
    if (!state.pendingScene) return;
    std::string name = std::move(*state.pendingScene);
    // Emptied before the teardown and the builder run, so a LoadScene made by either is kept for
    // the next pass.
    state.pendingScene.reset();
    auto it = state.sceneBuilders.find(name);
    if (it == state.sceneBuilders.end()) return;
    // A copy: the builder may register scenes itself.
    Builder builder = it->second;
    Destruction::DestroyScenes(false);
    // Set after the old scenes go and before the builder runs, so new objects join the new scene
    // under a fresh handle.
    state.activeScene = Scene{state.nextSceneHandle++, name};
    Time::MarkLevelLoaded();
    if (builder) builder();
    state.sceneLoaded.Invoke(state.activeScene);
}

void SceneManager::Reset() {
    auto& state = WorldState::Get();
    state.sceneBuilders.clear();
    state.pendingScene.reset();
    state.sceneLoaded.Clear();
    // The handle counter runs on, so a Scene kept from before compares unequal.
    state.activeScene = Scene{state.nextSceneHandle++, ""};
}

}  // namespace engine
