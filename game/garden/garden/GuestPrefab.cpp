/*
 * Assembles a guest object from engine parts: the root takes the tag, collider, trigger and
 * behaviour, and a rotated child holds the figure. Create does the work for both guests, which
 * differ in name and figure alone. Register hands the two wrappers to the template registry.
 */
#include "game/garden/garden/GuestPrefab.h"

#include "engine/assets/TemplateRegistry.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Ref.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SortingGroup.h"
#include "game/core/PrefabId.h"
#include "game/creatures/anim/AnimeController.h"
#include "game/creatures/anim/CharaFigure.h"
#include "game/garden/garden/GuestChara.h"
#include "game/garden/stage/StageSceneParts.h"
#include "game/garden/stage/TouchTrigger.h"

namespace LocalApplication {

engine::GameObject* GuestPrefab::Create(const char* name, const char* figure, engine::Transform* parent) {
    engine::GameObject* root = engine::GameObject::Create(name, parent);
    root->SetTag(IGuestSeat::kTag);
    auto* sorting = root->AddComponent<engine::SortingGroup>();
    root->AddComponent<engine::BoxCollider>();
    auto* trigger = root->AddComponent<TouchTrigger>();

    // A separate child carries the tilt, so the root with its collider keeps its own rotation.
    engine::GameObject* drawn = engine::GameObject::Create("Anime", root);
    // Stage sprites stand square to the tilted camera.
    drawn->transform()->SetLocalRotation(engine::Quaternion::Euler(StageSceneParts::kCameraTilt, 0.0f, 0.0f));
    CharaFigure::Create(figure, drawn->transform());

    auto* anime = root->AddComponent<AnimeController>();
    anime->Init();
    auto* guest = root->AddComponent<GuestChara>();
    guest->anime = anime;
    guest->sorting = sorting;
    // The trigger stores the callback, so it holds a Ref that is tested before the call, not a
    // bare pointer.
    engine::Ref<GuestChara> self(guest);
    trigger->AddShortTouch([self] {
        if (self) self->OnShortTouch();
    });
    return root;
}

engine::GameObject* GuestPrefab::CreateMivi(engine::Transform* parent) {
    return Create(PrefabId::Mivi, kMiviFigure, parent);
}

engine::GameObject* GuestPrefab::CreateGaruno(engine::Transform* parent) {
    return Create(PrefabId::Garuno, kGarunoFigure, parent);
}

void GuestPrefab::Register() {
    // MiviData::prefabId returns this same constant, so the key must stay equal on both sides.
    engine::TemplateRegistry::Register(PrefabId::Mivi, &GuestPrefab::CreateMivi);
    engine::TemplateRegistry::Register(PrefabId::Garuno, &GuestPrefab::CreateGaruno);
}

}  // namespace LocalApplication
