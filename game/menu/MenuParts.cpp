#include "game/menu/MenuParts.h"

#include <memory>
#include <utility>

#include "engine/core/Object.h"
#include "engine/ui/Selectable.h"
#include "game/ui/builders/ButtonBuilder.h"
#include "game/ui/builders/ImageBuilder.h"

namespace LocalApplication::MenuParts {
namespace {

constexpr engine::Vector2 kBadgeAnchor{1.0f, 1.0f};
constexpr engine::Vector2 kBadgePivot{0.8f, 0.8f};

std::shared_ptr<ButtonBuilder> MakeButton(const char* sprite, engine::Transform* parent, Action action, bool enabled,
                                          bool sound) {
    auto button = std::make_shared<ButtonBuilder>();
    button->SetName(sprite);
    button->SetImage(sprite);
    button->SetSizeBySprite();
    button->SetParent(parent);
    if (!enabled) button->DisInteractable();
    if (action) {
        button->SetAction(std::move(action));
    } else {
        button->ClearAction();
        sound = false;
    }
    if (!sound) button->NoSound();
    return button;
}

}  // namespace

engine::GameObject* Button(const char* sprite, engine::Vector2 pos, engine::Transform* parent, Action action,
                           bool enabled, bool sound) {
    auto button = MakeButton(sprite, parent, std::move(action), enabled, sound);
    button->SetAnchor(0.5f, 0.5f);
    button->SetPosition(pos);
    return button->Show();
}

engine::GameObject* AnchoredButton(const char* sprite, engine::Vector2 anchor, engine::Transform* parent,
                                   Action action, bool enabled) {
    auto button = MakeButton(sprite, parent, std::move(action), enabled, true);
    button->SetAnchor(anchor);
    button->SetPosition(0.0f, 0.0f);
    return button->Show();
}

void Disable(engine::GameObject* button) {
    if (auto* selectable = button ? button->GetComponent<engine::Selectable>() : nullptr) {
        selectable->SetInteractable(false);
    }
}

engine::GameObject* BadgeOf(engine::GameObject* button) {
    if (!button) return nullptr;
    engine::Transform* badge = button->transform()->Find(kBadgeName);
    return badge ? badge->gameObject() : nullptr;
}

engine::GameObject* SetBadge(engine::GameObject* button, const char* sprite) {
    if (!button) return nullptr;
    if (engine::GameObject* old = BadgeOf(button)) {
        // Renamed first, so that the new badge is found before the old one goes.
        old->SetName("OldBadge");
        engine::Object::Destroy(old);
    }
    ImageBuilder badge(sprite, false);
    badge.SetName(kBadgeName);
    badge.SetParent(button);
    badge.SetAnchor(kBadgeAnchor);
    badge.SetPivot(kBadgePivot);
    badge.SetPosition(0.0f, 0.0f);
    badge.SetSizeBySprite();
    badge.NonRaycastTarget(true);
    return badge.Show();
}

}  // namespace LocalApplication::MenuParts
