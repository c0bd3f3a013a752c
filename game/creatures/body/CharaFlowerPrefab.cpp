/*
 * Makes a bare flower object and registers that recipe under the flower's template id.
 */
#include "game/creatures/body/CharaFlowerPrefab.h"

#include "engine/assets/TemplateRegistry.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/PrefabId.h"

namespace LocalApplication {

engine::GameObject* CharaFlowerPrefab::Create(engine::Transform* parent) {
    engine::GameObject* root = engine::GameObject::Create(PrefabId::CharaFlower, parent);
    // CharaFlower looks its sprite renderer up and does not add one, so the template has to bring
    // it.
    root->AddComponent<engine::SpriteRenderer>();
    root->transform()->SetLocalScale(engine::Vector3::zero());
    return root;
}

void CharaFlowerPrefab::Register() {
    engine::TemplateRegistry::Register(PrefabId::CharaFlower, &CharaFlowerPrefab::Create);
}

}  // namespace LocalApplication
