#include "game/garden/garden/GuestPrefab.h"

#include "engine/assets/TemplateRegistry.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Ref.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/PrefabId.h"
#include "game/core/ResourceManager.h"
#include "game/garden/garden/GuestAnimeStandIn.h"
#include "game/garden/garden/GuestChara.h"
#include "game/garden/stage/StageSceneParts.h"
#include "game/garden/stage/TouchTrigger.h"

namespace LocalApplication {

engine::GameObject* GuestPrefab::Create(const char* name, const char* picture, engine::Transform* parent) {
    engine::GameObject* root = engine::GameObject::Create(name, parent);
    root->SetTag(IGuestSeat::kTag);
    auto* sorting = root->AddComponent<engine::SortingGroup>();
    root->AddComponent<engine::BoxCollider>();
    auto* trigger = root->AddComponent<TouchTrigger>();

    engine::GameObject* drawn = engine::GameObject::Create("Anime", root);
    // Stage sprites stand square to the tilted camera.
    drawn->transform()->SetLocalRotation(engine::Quaternion::Euler(StageSceneParts::kCameraTilt, 0.0f, 0.0f));
    auto* renderer = drawn->AddComponent<engine::SpriteRenderer>();
    renderer->SetSprite(ResourceManager::GetSprite(kGuestAtlas, picture));

    auto* anime = root->AddComponent<GuestAnimeStandIn>();
    anime->picture = renderer;
    auto* guest = root->AddComponent<GuestChara>();
    guest->anime = anime;
    guest->sorting = sorting;
    engine::Ref<GuestChara> self(guest);
    trigger->AddShortTouch([self] {
        if (self) self->OnShortTouch();
    });
    return root;
}

engine::GameObject* GuestPrefab::CreateMivi(engine::Transform* parent) {
    return Create(PrefabId::Mivi, kMiviPicture, parent);
}

engine::GameObject* GuestPrefab::CreateGaruno(engine::Transform* parent) {
    return Create(PrefabId::Garuno, kGarunoPicture, parent);
}

void GuestPrefab::Register() {
    engine::TemplateRegistry::Register(PrefabId::Mivi, &GuestPrefab::CreateMivi);
    engine::TemplateRegistry::Register(PrefabId::Garuno, &GuestPrefab::CreateGaruno);
}

}  // namespace LocalApplication
