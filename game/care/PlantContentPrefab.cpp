#include "game/care/PlantContentPrefab.h"

#include "engine/assets/TemplateRegistry.h"
#include "engine/core/GameObject.h"
#include "game/core/PrefabId.h"

namespace LocalApplication::PlantContentPrefab {

engine::GameObject* Create(engine::Transform* parent) { return engine::GameObject::Create(PrefabId::PlantContent, parent); }

void Register() { engine::TemplateRegistry::Register(PrefabId::PlantContent, &PlantContentPrefab::Create); }

}  // namespace LocalApplication::PlantContentPrefab
