#pragma once
// The engine's shared state behind World, GameObject, SceneManager and the
// frame loop. Internal to engine/core.
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/Scene.h"

namespace engine {

class Component;
class GameObject;
class Object;
class Transform;

struct WorldState {
    static constexpr int kPersistentSceneHandle = 1;
    static constexpr std::size_t kPhaseCount = static_cast<std::size_t>(FramePhase::Draw) + 1;

    // Every game object in creation order; destroyed ones are dropped at the
    // end of the destruction pass.
    std::vector<std::unique_ptr<GameObject>> objects;
    // Root transforms in sibling order.
    std::vector<Transform*> roots;
    // Components visited by the frame, in the order they were added.
    std::vector<Component*> fixedUpdaters;
    std::vector<Component*> updaters;
    std::vector<Component*> lateUpdaters;
    std::vector<Component*> startQueue;
    // Destroy requests of this frame.
    std::vector<Object*> destroyQueue;
    // Replaced transforms and destroyed single components, freed at the end
    // of the destruction pass.
    std::vector<std::unique_ptr<Component>> graveyard;

    std::array<Event<>, kPhaseCount> phaseListeners;
    bool inFrame = false;
    FramePhase phase = FramePhase::Input;

    bool paused = false;
    Event<bool> applicationPause;

    std::map<std::string, std::function<void()>, std::less<>> sceneBuilders;
    std::optional<std::string> pendingScene;
    int nextSceneHandle = kPersistentSceneHandle + 2;
    Scene activeScene{kPersistentSceneHandle + 1, ""};
    Event<Scene> sceneLoaded;

    static WorldState& Get();
    // Name of a live scene by handle; empty for an unloaded one.
    std::string SceneName(int handle) const;
};

}  // namespace engine
