/*
 * Collects a scene's root objects by filtering the world's single root list by scene handle, which
 * leaves the list's order unchanged.
 */
#include "engine/core/Scene.h"

#include "engine/core/GameObject.h"
#include "engine/core/WorldState.h"

namespace engine {

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> roots;
    for (Transform* t : WorldState::Get().roots) {
        GameObject* go = t->gameObject();
        if (!go->IsDestroyed() && go->scene().handle == handle) roots.push_back(go);
    }
    return roots;
}

}  // namespace engine
