/*
 * Assembles the actor's object from its components, links them to each other, and registers that
 * builder under PrefabId::RareChara. The actor gets its animation wrapper and collider as plain
 * fields, while touches come back to it through two callbacks.
 */
#include "game/creatures/RareCharaPrefab.h"

#include "engine/assets/TemplateRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "game/core/PrefabId.h"
#include "game/creatures/RareChara.h"
#include "game/creatures/anim/AnimeController.h"
#include "game/garden/stage/TouchTrigger.h"

namespace LocalApplication {

engine::GameObject* RareCharaPrefab::Create(engine::Transform* parent) {
    engine::GameObject* root = engine::GameObject::Create(PrefabId::RareChara, parent);
    root->SetTag(Tag);
    root->transform()->SetLocalScale({FigureScale, FigureScale, FigureScale});
    auto* anime = root->AddComponent<AnimeController>();
    auto* collider = root->AddComponent<engine::BoxCollider>();
    auto* touch = root->AddComponent<TouchTrigger>();
    auto* chara = root->AddComponent<RareChara>();
    chara->anime = anime;
    chara->collider = collider;
    // The callbacks hold a Ref and test it on each touch, so a touch that arrives after the actor
    // is gone is dropped instead of reaching a dead pointer.
    const engine::Ref<RareChara> self(chara);
    touch->AddStartTouch([self] {
        if (self) self->OnStartTouch();
    });
    touch->AddShortTouch([self] {
        if (self) self->OnShortTouch();
    });
    return root;
}

void RareCharaPrefab::Register() {
    engine::TemplateRegistry::Register(PrefabId::RareChara, &RareCharaPrefab::Create);
}

}  // namespace LocalApplication
