#include "game/garden/goods/EventGoodsPrefab.h"

#include "engine/assets/TemplateRegistry.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/ResourceManager.h"
#include "game/garden/goods/EventGoods.h"
#include "game/garden/goods/GoodsPrefab.h"

namespace LocalApplication {

engine::GameObject* EventGoodsPrefab::Create(engine::Transform* parent) {
    engine::GameObject* root = engine::GameObject::Create(kName, parent);
    auto* goods = root->AddComponent<EventGoods>();
    // The drop comes first, so that the layers the drop hides are the
    // second and third children.
    engine::GameObject* drop = engine::GameObject::Create(kDropName, root->transform());
    auto* renderer = drop->AddComponent<engine::SpriteRenderer>();
    renderer->SetSortingOrder(0);
    if (auto sprite = ResourceManager::GetSprite(kDropSprite)) {
        renderer->SetSprite(sprite);
        // kDropWidth canvas pixels wide, standing on the goods' foot.
        const engine::Vector3 size = sprite->bounds().size();
        const float scale = size.x > 0.0f ? kDropWidth / size.x : 1.0f;
        drop->transform()->SetLocalScale(engine::Vector3::one() * scale);
        drop->transform()->SetLocalPosition({0.0f, size.y * scale / 2.0f, 0.0f});
    }
    drop->SetActive(false);
    goods->dropItem = renderer;
    GoodsPrefab::Build(root, goods);
    return root;
}

void EventGoodsPrefab::Register() { engine::TemplateRegistry::Register(kName, &EventGoodsPrefab::Create); }

}  // namespace LocalApplication
