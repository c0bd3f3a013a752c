#pragma once
// AppUtil: the panel after a purchase, "購入しました" or, for a grade of an
// upgradeable item, "グレードアップしました", with a shortcut to where the
// item is used. Closing it closes the buy dialog too.
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/data/master/IShopOds.h"

namespace LocalApplication::AppUtil {

inline constexpr const char* kMixShortcutSprite = "icon_mix";
inline constexpr const char* kGardenShortcutSprite = "menu_garden";
inline constexpr const char* kShortcutName = "Shortcut";
inline constexpr const char* kCheckName = "Check";

// The result window; null when it cannot be made. buyPanel is destroyed
// with the result panel.
engine::RectTransform* ShowBuyResult(const IShopOds& item, engine::GameObject* buyPanel);

// More than one item row carries the row's item id: it is bought by grade.
bool IsGradedItem(const IShopOds& item);

}  // namespace LocalApplication::AppUtil
