#include "game/garden/goods/PlaceMarkerPrefab.h"

#include "engine/assets/TemplateRegistry.h"
#include "engine/core/Quaternion.h"
#include "engine/render/SpriteRenderer.h"
#include "game/garden/goods/PlaceMarker.h"
#include "game/garden/stage/StageSceneParts.h"

namespace LocalApplication {
namespace {

// Marker pictures are drawn for the 750-unit canvas, as the scenery is, and
// face the camera like every stage picture.
constexpr float kStageScale = 11.0f / 7.5f;

}  // namespace

engine::GameObject* PlaceMarkerPrefab::Create(engine::Transform* parent) {
    engine::GameObject* go = engine::GameObject::Create(kName, parent);
    go->transform()->SetLocalRotation(engine::Quaternion::Euler(StageSceneParts::kCameraTilt, 0.0f, 0.0f));
    go->transform()->SetLocalScale({kStageScale, kStageScale, kStageScale});
    auto* renderer = go->AddComponent<engine::SpriteRenderer>();
    renderer->SetSortingOrder(PlaceMarker::kSortingOrder);
    auto* marker = go->AddComponent<PlaceMarker>();
    marker->renderer = renderer;
    return go;
}

void PlaceMarkerPrefab::Register() { engine::TemplateRegistry::Register(kName, &PlaceMarkerPrefab::Create); }

}  // namespace LocalApplication
