/*
 * Leaves the building to CanvasPrefab::Create, choosing camera space and the off-screen layer; no
 * camera is assigned here.
 */
#include "game/prefabs/OffscreenCanvasPrefab.h"

#include "game/prefabs/CanvasPrefab.h"
#include "game/prefabs/PrefabLayers.h"

namespace LocalApplication {

engine::GameObject* OffscreenCanvasPrefab::Create(engine::Transform* parent) {
    return CanvasPrefab::Create(kName, parent, engine::RenderMode::ScreenSpaceCamera, PrefabLayers::Offscreen);
}

}  // namespace LocalApplication
