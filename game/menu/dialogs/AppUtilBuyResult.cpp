/*
 * Shows the window that follows a purchase and fills its bottom edge with buttons. ShowBuyResult
 * opens a buttonless dialog, asks ShortcutFor whether the item is used in another scene, and hangs
 * the shortcut and check buttons on the dialog's first child. The buy panel is tied to the result
 * through a destroy callback, so the check button only has to destroy the result.
 */
#include "game/menu/dialogs/AppUtilBuyResult.h"

#include <functional>
#include <memory>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "game/core/scenes/SceneLoader.h"
#include "game/data/master/IGoodsOds.h"
#include "game/data/master/ItemOds.h"
#include "game/data/master/SeedOds.h"
#include "game/garden/services/CareServices.h"
#include "game/menu/dialogs/AppUtilBuy.h"
#include "game/menu/dialogs/DialogHooks.h"
#include "game/ui/builders/ButtonBuilder.h"
#include "game/ui/windows/DialogBuilder.h"

namespace LocalApplication::AppUtil {
namespace {

constexpr float kResultWidth = 600.0f;
constexpr float kResultHeight = 400.0f;
constexpr float kButtonY = 50.0f;
constexpr float kFadeSeconds = 0.2f;

void LeaveChara() {
    if (CareServices::unsetCurrentSurveyChara) CareServices::unsetCurrentSurveyChara();
}

// Where the shortcut leads; empty for items used where they are bought.
std::function<void()> ShortcutFor(const IShopOds& item, const char*& sprite) {
    // An item of another type falls through the later casts and normally ends at the null return.
    // The sprite is written only together with a returned action, so the caller must test the
    // action before it reads the sprite.
    if (const auto* tool = dynamic_cast<const ItemOds*>(&item); tool && tool->ItemType() == ItemOds::TypeMixTicket) {
        sprite = kMixShortcutSprite;
        return [] { SceneLoader::LoadScene("Mix", kFadeSeconds); };
    }
    if (dynamic_cast<const SeedOds*>(&item)) {
        sprite = kGardenShortcutSprite;
        return [] {
            LeaveChara();
            SceneLoader::LoadScene("Garden", kFadeSeconds);
        };
    }
    if (dynamic_cast<const IGoodsOds*>(&item)) {
        sprite = kGardenShortcutSprite;
        return [] {
            // The layout mode is set before the garden scene is loaded. The hook may be unset, and
            // then the garden is loaded without choosing a mode.
            if (DialogHooks::setGardenLayoutMode) DialogHooks::setGardenLayoutMode(GardenLayoutMode::Goods);
            LeaveChara();
            SceneLoader::LoadScene("Garden", kFadeSeconds);
        };
    }
    return nullptr;
}

void BottomButton(const char* sprite, const char* name, float anchorX, engine::Transform* window,
                  std::function<void()> action) {
    ButtonBuilder button;
    button.SetAction([action] { action(); });
    button.SetName(name);
    button.SetImage(sprite);
    button.SetSizeBySprite();
    // The anchor is a fraction of the window's width: on the 600 wide window 0.3 puts the button's
    // centre 180 from the left edge and 0.7 puts it at 420.
    button.SetAnchor(anchorX, 0.0f);
    button.SetPivot(0.5f, 0.0f);
    button.SetPosition(0.0f, kButtonY);
    button.SetParent(window);
    button.Show();
}

}  // namespace

bool IsGradedItem(const IShopOds& item) {
    if (!dynamic_cast<const ItemOds*>(&item)) return false;
    const int itemId = item.ItemId();
    // Three item rows sharing the id count as 3, so the item is graded; a single row counts as 1
    // and is not.
    return ItemOds::GetDataCount([itemId](const ItemOds& row) { return row.ItemId() == itemId; }) > 1;
}

engine::RectTransform* ShowBuyResult(const IShopOds& item, engine::GameObject* buyPanel) {
    auto dialog = std::make_shared<DialogBuilder>(DialogType::NoButton);
    dialog->SetSize(kResultWidth, kResultHeight);
    dialog->SetTextOffset(DialogBuilder::DefaultOffsetLeft, DialogBuilder::DefaultOffsetTop,
                          DialogBuilder::DefaultOffsetRight, DialogBuilder::DefaultOffsetBottomWithButton);
    dialog->SetText(IsGradedItem(item) ? kGradeUpText : kBoughtText, true);
    const engine::Ref<engine::GameObject> buy = buyPanel;
    // Must be registered before Show. The reference is tested when the callback runs, since the
    // buy panel may already be gone by then.
    dialog->SetOnDestroy([buy] {
        if (buy) engine::Object::Destroy(buy.get());
    });
    engine::GameObject* content = dialog->Show();
    engine::Transform* window = content && content->transform()->childCount() > 0 ? content->transform()->GetChild(0)
                                                                                    : nullptr;
    // Without a window there is no place for a check button, so the buy panel is closed here and
    // the caller gets null.
    if (!window) {
        if (buy) engine::Object::Destroy(buy.get());
        return nullptr;
    }
    const char* sprite = nullptr;
    std::function<void()> shortcut = ShortcutFor(item, sprite);
    if (shortcut) BottomButton(sprite, kShortcutName, 0.3f, window, shortcut);
    const engine::Ref<engine::GameObject> result = content;
    // The check button moves to the middle when there is no shortcut to share the row with.
    BottomButton("check", kCheckName, shortcut ? 0.7f : 0.5f, window, [result] {
        if (result) engine::Object::Destroy(result.get());
    });
    return static_cast<engine::RectTransform*>(window);
}

}  // namespace LocalApplication::AppUtil
