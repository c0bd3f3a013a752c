#pragma once
// The objects every scene of the game starts with, besides its main canvas:
// the controller, an object tagged "Main" carrying the scene's controller
// component, and the event system, whose input module is the game's own.
#include <string>

#include "engine/core/GameObject.h"
#include "game/core/UtilScene.h"

namespace LocalApplication {

class SceneObjects {
public:
    // A new object named name, tagged "Main", with a T.
    template <typename T>
    static T* CreateController(const std::string& name) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->SetTag(Util::kMainTag);
        return go->AddComponent<T>();
    }
    // The scene's event system with the game's touch input module.
    static engine::GameObject* CreateEventSystem();
};

}  // namespace LocalApplication
