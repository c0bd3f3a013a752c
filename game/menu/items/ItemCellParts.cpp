/*
 * Assembles the held-item cell and fills its icon and count text. Build lays out the objects and
 * returns raw pointers to them for the caller to wire into its own component; ShowIcon and
 * CountText are then used each time a row is bound.
 */
#include "game/menu/items/ItemCellParts.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/device/CultureInfo.h"
#include "game/core/ResourceManager.h"
#include "game/core/UtilSize.h"
#include "game/data/master/IItemOds.h"
#include "game/menu/dialogs/MasterSprite.h"
#include "game/ui/builders/BuilderSprite.h"
#include "game/prefabs/UiPrefabParts.h"

namespace LocalApplication::ItemCellParts {

// The mark starts inactive, so the caller has to activate it. Raycasts are off so that a tap on
// the mark reaches the cell beneath it.
engine::GameObject* Mark(const char* name, const char* sprite, engine::RectTransform* cell, engine::Vector2 anchor,
                         engine::Vector2 size, engine::Vector2 position) {
    engine::RectTransform* rect = UiPrefabParts::Placed(name, cell, anchor, size);
    rect->SetAnchoredPosition(position);
    auto* image = rect->gameObject()->AddComponent<engine::Image>();
    image->SetSprite(ResourceManager::GetSprite(sprite));
    image->SetPreserveAspect(true);
    image->SetRaycastTarget(false);
    rect->gameObject()->SetActive(false);
    return rect->gameObject();
}

Parts Build(const char* name, engine::Transform* parent) {
    Parts parts;
    parts.cell = UiPrefabParts::Rect(name, parent);
    parts.cell->SetSizeDelta({kCellSize, kCellSize});

    engine::RectTransform* iconRect = UiPrefabParts::Placed("Icon", parts.cell, {0.5f, 0.5f}, {kIconSize, kIconSize});
    parts.icon = iconRect->gameObject()->AddComponent<engine::Image>();
    parts.icon->SetPreserveAspect(true);

    // The box is 160 x 40 (120 + 40 wide, 26 + 14 high), wider than the cell to leave room for
    // long counts; overflow is allowed both ways so that larger ones are not cut.
    engine::RectTransform* countRect = UiPrefabParts::Placed("Count", parts.cell, {0.5f, 0.0f},
                                                             {kCellSize + 40.0f, static_cast<float>(kFontSize) + 14.0f});
    // On the icon's lower edge, mostly below it, so the stem stays visible.
    countRect->SetAnchoredPosition({0.0f, 2.0f});
    parts.count = countRect->gameObject()->AddComponent<engine::Text>();
    UiPrefabParts::StyleText(parts.count, kFontSize, engine::TextAnchor::MiddleCenter);
    parts.count->SetHorizontalOverflow(engine::HorizontalWrapMode::Overflow);
    parts.count->SetVerticalOverflow(engine::VerticalWrapMode::Overflow);
    // Ringed in white so the count reads over the art's dark outline.
    auto* ring = countRect->gameObject()->AddComponent<engine::Outline>();
    ring->SetEffectColor(engine::Color::white());
    ring->SetEffectDistance({2.0f, -2.0f});

    parts.newMark = Mark("New", "motimononew", parts.cell, {1.0f, 1.0f}, {56.0f, 56.0f}, {-14.0f, -14.0f});
    return parts;
}

// A row without an icon clears the sprite, so a reused cell does not keep the previous row's art.
// The size is then left as it was, since there is nothing to fit.
void ShowIcon(engine::Image* icon, const IItemOds& row) {
    if (!icon) return;
    const std::optional<SpriteName> name = row.ItemIcon();
    std::shared_ptr<engine::Sprite> sprite = name ? MasterSprite(*name) : nullptr;
    icon->SetSprite(sprite);
    auto* rt = dynamic_cast<engine::RectTransform*>(icon->transform());
    // The rect itself takes the fitted size: a 200 x 100 sprite gives 100 x 50 in the 100-unit
    // box.
    if (rt && sprite)
        rt->SetSizeDelta(Util::CalcInscribedSize(BuilderSprite::PixelSize(*sprite), {kIconSize, kIconSize}));
}

// The number is grouped by the current culture with no decimals, so 1234 reads "×1,234" where the
// comma groups thousands.
std::string CountText(int count) {
    return "\u00d7" + engine::CultureInfo::CurrentCulture().FormatNumber(static_cast<double>(count), 0);
}

}  // namespace LocalApplication::ItemCellParts
