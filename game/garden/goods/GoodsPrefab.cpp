/*
 * Makes a goods object in two steps: the root gets its goods component, then Build adds the shared
 * parts and stores them in that component's fields. Build takes any GoodsBase, so a template with
 * another goods class can use it too. Nothing here picks a figure or a place.
 */
#include "game/garden/goods/GoodsPrefab.h"

#include "engine/assets/TemplateRegistry.h"
#include "engine/core/Ref.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SortingGroup.h"
#include "game/creatures/anim/AnimeController.h"
#include "game/garden/goods/Goods.h"
#include "game/garden/goods/GoodsObstacle.h"
#include "game/garden/stage/TouchTrigger.h"

namespace LocalApplication {

namespace {

AnimeController* MakeLayer(const char* name, int order, engine::Transform* parent) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    // The order holds inside the root's own sorting group, so the layer's figure sorts as one
    // piece.
    go->AddComponent<engine::SortingGroup>()->SetSortingOrder(order);
    return go->AddComponent<AnimeController>();
}

}  // namespace

void GoodsPrefab::Build(engine::GameObject* root, GoodsBase* goods) {
    // Children inherit this scale, so sizes below the root are in canvas pixels: 150 of them make
    // 2.2 world units.
    root->transform()->SetLocalScale(engine::Vector3::one() * kScale);
    goods->collider = root->AddComponent<engine::BoxCollider>();
    goods->sorting = root->AddComponent<engine::SortingGroup>();
    goods->obstacle = root->AddComponent<GoodsObstacle>();
    goods->back = MakeLayer(kBackName, kBackOrder, root->transform());
    goods->front = MakeLayer(kFrontName, kFrontOrder, root->transform());
    auto* touch = root->AddComponent<TouchTrigger>();
    // The touch callback holds a Ref and tests it, so a tap arriving after the goods is gone is
    // dropped.
    const engine::Ref<GoodsBase> self(goods);
    touch->AddShortTouch([self] {
        if (self) self->OnShortTouch();
    });
}

engine::GameObject* GoodsPrefab::Create(engine::Transform* parent) {
    engine::GameObject* root = engine::GameObject::Create(kName, parent);
    Build(root, root->AddComponent<Goods>());
    return root;
}

void GoodsPrefab::Register() { engine::TemplateRegistry::Register(kName, &GoodsPrefab::Create); }

}  // namespace LocalApplication
