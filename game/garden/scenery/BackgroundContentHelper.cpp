/*
 * Turns the cell's requests into changes on the template's images and objects. Each part is a Ref
 * that may be empty: setters then do nothing, and getters answer with null, false or white. Marks
 * keep no flag of their own, since an object's active state is the state, so what a getter reports
 * is what was last switched on the object. Clicks go the other way, from Click to the stored
 * action.
 */
#include "game/garden/scenery/BackgroundContentHelper.h"

#include <utility>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/ResourceManager.h"

namespace LocalApplication {

namespace {

// Reads the object's own active flag, so a mark still counts as shown while a parent is inactive.
bool Shown(const engine::Ref<engine::GameObject>& object) {
    const engine::GameObject* go = object.get();
    return go != nullptr && go->activeSelf();
}

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* go = object.get()) go->SetActive(shown);
}

// Lets marks held as components share Shown and Show with those held as objects; an empty Ref
// stays empty.
template <class T>
engine::Ref<engine::GameObject> ObjectOf(const engine::Ref<T>& component) {
    if (T* c = component.get()) return c->gameObject();
    return {};
}

}  // namespace

std::shared_ptr<engine::Sprite> BackgroundContentHelper::itemSprite() const {
    const engine::Image* image = itemIcon.get();
    return image != nullptr ? image->sprite() : nullptr;
}

void BackgroundContentHelper::SetItemSprite(std::shared_ptr<engine::Sprite> sprite) {
    if (engine::Image* image = itemIcon.get()) image->SetSprite(std::move(sprite));
}

engine::Color BackgroundContentHelper::itemIconColor() const {
    const engine::Image* image = itemIcon.get();
    return image != nullptr ? image->color() : white;
}

void BackgroundContentHelper::SetItemIconColor(engine::Color color) {
    if (engine::Image* image = itemIcon.get()) image->SetColor(color);
}

std::shared_ptr<engine::Sprite> BackgroundContentHelper::subIconSprite() const {
    const engine::Image* image = subIcon.get();
    // A hidden sub icon reports null even if its image still holds a sprite.
    if (image == nullptr || !image->gameObject()->activeSelf()) return nullptr;
    return image->sprite();
}

void BackgroundContentHelper::SetSubIconSprite(std::shared_ptr<engine::Sprite> sprite) {
    engine::Image* image = subIcon.get();
    if (image == nullptr) return;
    // Noted before the move below, which leaves the pointer empty; tested afterwards, the icon
    // would always be hidden.
    const bool shown = sprite != nullptr;
    image->SetSprite(std::move(sprite));
    // The size follows the sprite, so it is set only when there is one.
    if (shown) image->SetNativeSize();
    image->gameObject()->SetActive(shown);
}

bool BackgroundContentHelper::buttonEnabled() const {
    const engine::Button* b = button.get();
    return b != nullptr && b->enabled();
}

void BackgroundContentHelper::SetButtonEnabled(bool enabled) {
    if (engine::Button* b = button.get()) b->SetEnabled(enabled);
}

// The lock is shown or hidden as a whole object, separately from its colour, which can be set
// while it is hidden.
bool BackgroundContentHelper::isLock() const { return Shown(ObjectOf(lockIcon)); }

void BackgroundContentHelper::SetIsLock(bool shown) { Show(ObjectOf(lockIcon), shown); }

engine::Color BackgroundContentHelper::lockIconColor() const {
    const engine::Image* image = lockIcon.get();
    return image != nullptr ? image->color() : white;
}

void BackgroundContentHelper::SetLockIconColor(engine::Color color) {
    if (engine::Image* image = lockIcon.get()) image->SetColor(color);
}

bool BackgroundContentHelper::isSelecting() const { return Shown(selectingIcon); }

void BackgroundContentHelper::SetIsSelecting(bool shown) { Show(selectingIcon, shown); }

const char* BackgroundContentHelper::SeasonSpriteName(Season season) {
    switch (season.data) {
        case Season::spring: return "goodsicon_kisetu_haru";
        case Season::summer: return "goodsicon_kisetu_natu";
        case Season::autumn: return "goodsicon_kisetu_aki";
        case Season::winter: return "goodsicon_kisetu_fuyu";
        // Any other value has no mark, and SetSeasonIcon takes the null as the order to hide the
        // icon.
        default: return nullptr;
    }
}

void BackgroundContentHelper::SetSeasonIcon(Season season) {
    engine::Image* image = seasonIcon.get();
    if (image == nullptr) return;
    const char* sprite = SeasonSpriteName(season);
    if (sprite == nullptr) {
        DisableSeasonIcon();
        return;
    }
    image->SetSprite(ResourceManager::GetSprite(sprite));
    // Both switches are checked, because an active object with a disabled image would still draw
    // nothing. DisableSeasonIcon turns off the object alone.
    if (!image->gameObject()->activeSelf()) image->gameObject()->SetActive(true);
    if (!image->enabled()) image->SetEnabled(true);
}

void BackgroundContentHelper::DisableSeasonIcon() { Show(ObjectOf(seasonIcon), false); }

bool BackgroundContentHelper::EnableNewIcon() const { return Shown(newIcon); }

void BackgroundContentHelper::SetEnableNewIcon(bool shown) { Show(newIcon, shown); }

bool BackgroundContentHelper::BuyIconEnabled() const { return Shown(buyIcon); }

void BackgroundContentHelper::SetBuyIconEnabled(bool shown) { Show(buyIcon, shown); }

void BackgroundContentHelper::SetButtonAction(std::function<void()> newAction) { action = std::move(newAction); }

void BackgroundContentHelper::Click() {
    // Copied: the action may rebind the cell and with it replace itself.
    if (std::function<void()> run = action) run();
}

}  // namespace LocalApplication
