#include "game/creatures/NormalCharaPrefab.h"

#include "engine/assets/TemplateRegistry.h"
#include "engine/core/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SortingGroup.h"
#include "game/creatures/NormalChara.h"
#include "game/creatures/anim/AnimeController.h"
#include "game/creatures/body/DepthSorting.h"
#include "game/creatures/walk/CharaMover.h"
#include "game/garden/stage/StageSceneParts.h"
#include "game/garden/stage/TouchTrigger.h"

namespace LocalApplication {
namespace {

// The body: the shared figure's template once it is registered; until
// then a bare body, so the creature still stands, walks and carries flowers.
engine::GameObject* MakeBody(engine::Transform* parent) {
    if (const engine::Object::Template body = engine::TemplateRegistry::Find(NormalCharaPrefab::kBodyTemplate))
        if (engine::GameObject* made = body(parent)) return made;
    return engine::GameObject::Create("p", parent);
}

}  // namespace

engine::GameObject* NormalCharaPrefab::Create(engine::Transform* parent) {
    engine::GameObject* root = engine::GameObject::Create(kName, parent);
    root->SetTag(kTag);
    root->transform()->SetLocalScale(engine::Vector3::one() * kScale);
    // A flat figure stands square to the tilted camera.
    root->transform()->SetLocalRotation(engine::Quaternion::Euler(StageSceneParts::kCameraTilt, 0.0f, 0.0f));
    // Body and flowers draw as one, in the stage's order for where it stands.
    auto* sorting = root->AddComponent<engine::SortingGroup>();
    root->AddComponent<DepthSorting>()->group = sorting;
    // The holder comes first; the body is put before it when it is built.
    engine::GameObject::Create(kFlowerHolder, root);

    auto* anime = root->AddComponent<AnimeController>();
    auto* collider = root->AddComponent<engine::BoxCollider>();
    auto* mover = root->AddComponent<CharaMover>();
    auto* touch = root->AddComponent<TouchTrigger>();
    auto* chara = root->AddComponent<NormalChara>();
    chara->anime = anime;
    chara->collider = collider;
    chara->mover = mover;
    chara->touch = touch;
    chara->p = &MakeBody;

    const engine::Ref<NormalChara> self(chara);
    touch->AddStartTouch([self] {
        if (self) self->OnStartTouch();
    });
    touch->AddUpdateTouch([self] {
        if (self) self->OnUpdateTouch();
    });
    touch->AddEndTouch([self] {
        if (self) self->OnEndTouch();
    });
    touch->AddShortTouch([self] {
        if (self) self->OnShortTouch();
    });
    return root;
}

void NormalCharaPrefab::Register() { engine::TemplateRegistry::Register(kName, &NormalCharaPrefab::Create); }

}  // namespace LocalApplication
