#include "game/care/PlantContentPrefab.h"

#include "engine/assets/TemplateRegistry.h"
#include "engine/core/GameObject.h"
#include "game/care/PlantContent.h"
#include "game/core/PrefabId.h"
#include "game/creatures/feeding/FeedContentPrefab.h"

namespace LocalApplication::PlantContentPrefab {

// The feed cell without the buy badge: only owned flowers are listed here.
engine::GameObject* Create(engine::Transform* parent) {
    return FeedContentPrefab::Build(parent, PrefabId::PlantContent,
                                    [](engine::GameObject* cell) { return cell->AddComponent<PlantContent>(); }, false);
}

void Register() { engine::TemplateRegistry::Register(PrefabId::PlantContent, &PlantContentPrefab::Create); }

}  // namespace LocalApplication::PlantContentPrefab
