/*
 * Makes a new event system object on each call, without looking for one already there, and returns
 * it.
 */
#include "game/core/scenes/SceneObjects.h"

#include "engine/ui/EventSystem.h"
#include "game/core/input/CustomInputModule.h"

namespace LocalApplication {

engine::GameObject* SceneObjects::CreateEventSystem() {
    engine::GameObject* go = engine::GameObject::Create("EventSystem");
    go->AddComponent<engine::EventSystem>();
    go->AddComponent<CustomInputModule>();
    return go;
}

}  // namespace LocalApplication
