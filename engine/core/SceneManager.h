#pragma once
// Scenes are builder functions registered by name. LoadScene switches in
// single mode at the scene-switch point of the current frame (or of the
// next frame, when called between frames): every object outside the
// persistent scene is destroyed, with its OnDestroy, then the new scene
// becomes active and its builder creates its objects, then sceneLoaded is
// raised. Before any load the active scene is an unnamed one.
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/core/Scene.h"

namespace engine {

class SceneManager {
public:
    using Builder = std::function<void()>;

    static constexpr const char* kPersistentSceneName = "DontDestroyOnLoad";

    // Registering a name again replaces its builder.
    static void Register(std::string name, Builder builder);
    static bool IsRegistered(std::string_view name);
    // False (and nothing scheduled) for a name that is not registered. A
    // later call in the same frame replaces an earlier one.
    static bool LoadScene(std::string_view name);
    // A load is scheduled and has not happened yet.
    static bool IsLoadPending();
    static Scene GetActiveScene();
    // The scene of the persistent objects.
    static Scene GetPersistentScene();
    // Raised after the new scene's builder ran.
    static Event<Scene>& sceneLoaded();

private:
    friend class PlayerLoop;
    friend class World;

    // The scene-switch point of the frame.
    static void RunPendingLoad();
    static void Reset();
};

}  // namespace engine
