/*
 * Builds the golden flower's object and connects it to the rest of the garden. Create assembles
 * picture, tap box, touch trigger and AdTicket; Install registers that builder and fills the
 * MenuServices hooks, so the garden reaches the flower without depending on AdTicket.
 */
#include "game/menu/adverts/AdTicketPrefab.h"

#include "engine/assets/TemplateRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/ImageId.h"
#include "game/core/PrefabId.h"
#include "game/core/ResourceManager.h"
#include "game/garden/services/MenuServices.h"
#include "game/garden/stage/TouchTrigger.h"
#include "game/menu/adverts/AdTicket.h"

namespace LocalApplication {

engine::GameObject* AdTicketPrefab::Create(engine::Transform* parent) {
    engine::GameObject* root = engine::GameObject::Create(PrefabId::AdTicket, parent);
    auto* picture = root->AddComponent<engine::SpriteRenderer>();
    picture->SetSprite(ResourceManager::GetSprite(ImageId::ad_ticket_flower));

    // The picture stands on its foot at the root; the box covers it.
    engine::Vector3 size{kWidth, kHeight, kTapDepth};
    // Without a sprite the box is about 1.33 wide and 2 high, and its centre at height 1 puts the
    // lower edge on the root.
    engine::Vector3 center{0.0f, kHeight * 0.5f, 0.0f};
    if (const auto sprite = picture->sprite()) {
        const engine::Bounds bounds = sprite->bounds();
        size = {bounds.size().x, bounds.size().y, kTapDepth};
        center = bounds.center;
    }
    auto* box = root->AddComponent<engine::BoxCollider>();
    box->SetSize(size);
    box->SetCenter(center);

    auto* trigger = root->AddComponent<TouchTrigger>();
    const engine::Ref<AdTicket> flower(root->AddComponent<AdTicket>());
    // The handler holds a checked reference, so a touch reported after the component has gone does
    // nothing.
    trigger->AddShortTouch([flower] {
        if (flower) flower->Click();
    });
    return root;
}

void AdTicketPrefab::Register() { engine::TemplateRegistry::Register(PrefabId::AdTicket, &AdTicketPrefab::Create); }

void AdTicketPrefab::Install() {
    Register();
    MenuServices::isAdTicketLoading = [] { return AdTicket::IsLoading(); };
    MenuServices::createAdTicket = [] { AdTicket::Create(); };
    // Looks the flower up at each call, so nothing happens when none stands.
    MenuServices::organizeAdTicketPosition = [] {
        if (AdTicket* flower = AdTicket::Existing()) flower->OrganizePosition();
    };
}

}  // namespace LocalApplication
