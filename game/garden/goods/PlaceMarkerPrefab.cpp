#include "game/garden/goods/PlaceMarkerPrefab.h"

#include "engine/assets/TemplateRegistry.h"
#include "engine/render/SpriteRenderer.h"
#include "game/garden/goods/PlaceMarker.h"

namespace LocalApplication {

engine::GameObject* PlaceMarkerPrefab::Create(engine::Transform* parent) {
    engine::GameObject* go = engine::GameObject::Create(kName, parent);
    auto* renderer = go->AddComponent<engine::SpriteRenderer>();
    auto* marker = go->AddComponent<PlaceMarker>();
    marker->renderer = renderer;
    return go;
}

void PlaceMarkerPrefab::Register() { engine::TemplateRegistry::Register(kName, &PlaceMarkerPrefab::Create); }

}  // namespace LocalApplication
