/*
 * Assembles the place object from its tag, touch box, TouchTrigger and GoodsPlace, and registers
 * that recipe under kName.
 */
#include "game/garden/goods/GoodsPlacePrefab.h"

#include "engine/assets/TemplateRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "game/garden/goods/GoodsPlace.h"
#include "game/garden/stage/TouchTrigger.h"

namespace LocalApplication {

engine::GameObject* GoodsPlacePrefab::Create(engine::Transform* parent) {
    engine::GameObject* go = engine::GameObject::Create(kName, parent);
    go->SetTag(GoodsPlace::kTag);
    auto* box = go->AddComponent<engine::BoxCollider>();
    // 180 and 150 pixels at 11 / 750 come to 2.64 x 2.2 world units.
    box->SetSize(kColliderSize);
    // Wall and table goods hang around the spot, so the box does too.
    box->SetCenter({0.0f, 0.0f, 0.0f});
    go->AddComponent<TouchTrigger>();
    // Added after the box, since its Awake looks for a collider on the same object.
    auto* place = go->AddComponent<GoodsPlace>();
    place->collider = box;
    return go;
}

void GoodsPlacePrefab::Register() { engine::TemplateRegistry::Register(kName, &GoodsPlacePrefab::Create); }

}  // namespace LocalApplication
