#include "game/menu/items/ItemContentPrefab.h"

#include "engine/assets/TemplateRegistry.h"
#include "game/prefabs/UiPrefabParts.h"

namespace LocalApplication {

engine::GameObject* ItemContentPrefab::Create(engine::Transform* parent) {
    return UiPrefabParts::Rect(kName, parent)->gameObject();
}

void ItemContentPrefab::Register() { engine::TemplateRegistry::Register(kName, &ItemContentPrefab::Create); }

}  // namespace LocalApplication
