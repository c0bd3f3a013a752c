/*
 * Turns a game object into a working feed box by giving it a tilt and scale, a sprite, a collider,
 * the FeedBox component and a short-touch handler that calls FeedBox::Click. SetUp does this work
 * on an object it is given, while Create makes a new inactive object and passes it through SetUp.
 */
#include "game/creatures/feeding/FeedBoxPrefab.h"

#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/creatures/feeding/FeedBox.h"
#include "game/garden/scenery/SceneryScale.h"
#include "game/garden/stage/StageSceneParts.h"
#include "game/garden/stage/TouchTrigger.h"

namespace LocalApplication::FeedBoxPrefab {

void SetUp(engine::GameObject* slot) {
    // An existing FeedBox marks the object as done, so a repeated call adds nothing twice.
    if (!slot || slot->GetComponent<FeedBox>()) return;
    slot->transform()->SetRotation(engine::Quaternion::Euler({StageSceneParts::kCameraTilt, 0.0f, 0.0f}));
    slot->transform()->SetLocalScale({kScenerySpriteScale, kScenerySpriteScale, 1.0f});
    auto* renderer = slot->AddComponent<engine::SpriteRenderer>();
    renderer->SetSprite(FeedBox::emptySprite());
    auto* collider = slot->AddComponent<engine::BoxCollider>();
    // The touch area follows the empty-box picture, with a thin depth of 0.1. With no sprite the
    // collider keeps its own default size.
    if (const auto sprite = renderer->sprite()) {
        const engine::Bounds bounds = sprite->bounds();
        collider->SetCenter(bounds.center);
        collider->SetSize({bounds.size().x, bounds.size().y, 0.1f});
    }
    auto* box = slot->AddComponent<FeedBox>();
    box->renderer = renderer;
    engine::Ref<FeedBox> self(box);
    slot->AddComponent<TouchTrigger>()->AddShortTouch([self] {
        if (self) self->Click();
    });
}

engine::GameObject* Create(engine::Transform* parent) {
    engine::GameObject* go = engine::GameObject::Create(Name, parent);
    go->SetActive(false);
    SetUp(go);
    return go;
}

}  // namespace LocalApplication::FeedBoxPrefab
