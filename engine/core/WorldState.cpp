/*
 * Builds the single WorldState on first use and names scenes by handle, knowing just the
 * persistent and the active one.
 */
#include "engine/core/WorldState.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"

namespace engine {

WorldState& WorldState::Get() {
    static WorldState state;
    return state;
}

std::string WorldState::SceneName(int handle) const {
    if (handle == kPersistentSceneHandle) return SceneManager::kPersistentSceneName;
    if (handle == activeScene.handle) return activeScene.name;
    return {};
}

}  // namespace engine
