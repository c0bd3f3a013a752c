#include "game/menu/shop/SellContentPrefab.h"

#include "engine/assets/TemplateRegistry.h"
#include "game/prefabs/UiPrefabParts.h"

namespace LocalApplication {

engine::GameObject* SellContentPrefab::Create(engine::Transform* parent) {
    return UiPrefabParts::Rect(kName, parent)->gameObject();
}

void SellContentPrefab::Register() { engine::TemplateRegistry::Register(kName, &SellContentPrefab::Create); }

}  // namespace LocalApplication
