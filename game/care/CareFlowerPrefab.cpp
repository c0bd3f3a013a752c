#include "game/care/CareFlowerPrefab.h"

#include "engine/core/GameObject.h"
#include "game/care/CareFlower.h"

namespace LocalApplication {

engine::GameObject* CareFlowerPrefab::Create(engine::Transform* parent) {
    engine::GameObject* root = engine::GameObject::Create(kName, parent);
    root->AddComponent<CareFlower>();
    return root;
}

void CareFlowerPrefab::Register() {}

}  // namespace LocalApplication
