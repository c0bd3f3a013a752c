/*
 * Builds the buttons, badges and small window that the menu's screens share, by filling a builder
 * and calling Show last. Both button functions go through MakeButton, which settles sprite, size,
 * action and sound, and then add their own placement. A badge is tracked by nothing but its child
 * name, so SetBadge and BadgeOf must keep using the same one. FittedSize holds the shrinking rule
 * for buttons and badges alike. The code keeps no state of its own between calls.
 */
#include "game/menu/MenuParts.h"

#include <memory>
#include <utility>

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Selectable.h"
#include "game/core/ResourceManager.h"
#include "game/ui/builders/ButtonBuilder.h"
#include "game/ui/builders/ImageBuilder.h"
#include "game/ui/windows/UIUtilPopup.h"

namespace LocalApplication::MenuParts {
namespace {

constexpr float kSmallPopupWidth = 350.0f;
constexpr float kSmallPopupHeight = 300.0f;
constexpr engine::Vector2 kBadgeAnchor{1.0f, 1.0f};
// With the pivot at 0.8, the point 80% across and up the badge lies on the button's corner, so a
// fifth of it sticks out: 10 of a 50 wide badge.
constexpr engine::Vector2 kBadgePivot{0.8f, 0.8f};
// A badge marks a corner of its button: a larger picture is drawn down to
// this side so that the button stays readable.
constexpr float kBadgeMaxSide = 56.0f;

}  // namespace

// Both sides are scaled by the same factor, so the proportions stay: 112 x 80 with a limit of 56
// becomes 56 x 40. A smaller sprite is never enlarged.
engine::Vector2 FittedSize(const char* sprite, float maxSide) {
    const std::shared_ptr<engine::Sprite> picture = ResourceManager::GetSprite(sprite);
    if (!picture) return {0.0f, 0.0f};
    const engine::Vector2 size(picture->rect().width, picture->rect().height);
    const float side = std::max(size.x, size.y);
    return maxSide > 0.0f && side > maxSide ? size * (maxSide / side) : size;
}

namespace {

// Returns the builder not yet shown, because the callers still have to set anchor and position.
std::shared_ptr<ButtonBuilder> MakeButton(const char* sprite, engine::Transform* parent, Action action, bool enabled,
                                          bool sound, float maxSide = 0.0f) {
    auto button = std::make_shared<ButtonBuilder>();
    button->SetName(sprite);
    button->SetImage(sprite);
    // The sprite is looked up first because FittedSize gives zero for a missing one, which would
    // make the button vanish.
    if (maxSide > 0.0f && ResourceManager::GetSprite(sprite)) {
        button->SetSize(FittedSize(sprite, maxSide));
    } else {
        button->SetSizeBySprite();
    }
    button->SetParent(parent);
    if (!enabled) button->DisInteractable();
    // Without an action the sound is switched off even when the caller asked for it, so a dead
    // button does not click.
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
                           bool enabled, bool sound, float maxSide) {
    auto button = MakeButton(sprite, parent, std::move(action), enabled, sound, maxSide);
    button->SetAnchor(0.5f, 0.5f);
    button->SetPosition(pos);
    return button->Show();
}

// Asks for sound in every case; MakeButton still silences the button when the action is empty.
engine::GameObject* AnchoredButton(const char* sprite, engine::Vector2 anchor, engine::Transform* parent,
                                   Action action, bool enabled, float maxSide) {
    auto button = MakeButton(sprite, parent, std::move(action), enabled, true, maxSide);
    button->SetAnchor(anchor);
    button->SetPosition(0.0f, 0.0f);
    return button->Show();
}

engine::RectTransform* SmallPopup() {
    return UIUtil::CreatePopupWindow(kSmallPopupWidth, kSmallPopupHeight, false, false);
}

// A null button, or one without a Selectable, is left alone, so callers can pass on a failed
// creation.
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
    // Without the sprite no size is set, since FittedSize would return zero.
    if (ResourceManager::GetSprite(sprite)) badge.SetSize(FittedSize(sprite, kBadgeMaxSide));
    // Keeps the badge from catching taps meant for the button beneath it.
    badge.NonRaycastTarget(true);
    return badge.Show();
}

}  // namespace LocalApplication::MenuParts
