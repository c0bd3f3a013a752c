/*
 * Builds a seed cell out of an icon, a count label and a buy badge, then hands the three to a
 * SeedContent on the root, which fills them once it gets a key. CreateCount and CreateBuyBadge
 * take the cell as a parameter and do not depend on SeedContent, so they can serve other cells
 * too. A button on the root sends its clicks to SeedContent::Click.
 */
#include "game/creatures/SeedContentPrefab.h"

#include "engine/assets/TemplateRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/ResourceManager.h"
#include "game/creatures/SeedContent.h"
#include "game/prefabs/UiPrefabParts.h"
#include "game/ui/ImageLocalizer.h"

namespace LocalApplication {

engine::GameObject* SeedContentPrefab::Create(engine::Transform* parent) {
    engine::RectTransform* cell = UiPrefabParts::Rect(kName, parent);
    cell->SetSizeDelta({kSize, kSize});

    // The icon's box is 120 units on a cell of 100, so the art reaches past the cell's own
    // rectangle.
    engine::RectTransform* iconRect = UiPrefabParts::Placed("Icon", cell, {0.5f, 0.5f}, SeedContent::iconSize);
    auto* icon = iconRect->gameObject()->AddComponent<engine::Image>();
    icon->SetPreserveAspect(true);

    engine::Text* count = CreateCount(cell, kSize, kFontSize);

    engine::GameObject* badge = CreateBuyBadge(cell);

    auto* content = cell->gameObject()->AddComponent<SeedContent>();
    // SeedContent changes its look through these three references and skips one that is null, so a
    // forgotten link shows up as a part that never changes, not as a crash.
    content->image = icon;
    content->text = count;
    content->buyIcon = badge;
    // On the cell itself, beside its press and slide handlers, so that a
    // press on the icon reaches both.
    auto* button = cell->gameObject()->AddComponent<engine::Button>();
    button->SetTargetGraphic(icon);
    // The cell destroys itself when its seed is picked, so the click handler checks the Ref before
    // using it.
    const engine::Ref<SeedContent> target = content;
    button->onClick().Add([target] {
        if (SeedContent* seed = target.get()) seed->Click();
    });
    return cell->gameObject();
}

engine::Text* SeedContentPrefab::CreateCount(engine::RectTransform* cell, float cellSize, int fontSize) {
    // The box grows with both arguments: a cell of 100 with font size 26 gives 140 × 40, which
    // leaves room for long counts beside the cell.
    engine::RectTransform* countRect =
        UiPrefabParts::Placed("Count", cell, {0.5f, 0.0f}, {cellSize + 40.0f, static_cast<float>(fontSize) + 14.0f});
    countRect->SetAnchoredPosition({0.0f, 6.0f});
    auto* count = countRect->gameObject()->AddComponent<engine::Text>();
    UiPrefabParts::StyleText(count, fontSize, engine::TextAnchor::MiddleCenter);
    // A truncating text drops a line taller than its box: let it spill instead.
    count->SetHorizontalOverflow(engine::HorizontalWrapMode::Overflow);
    count->SetVerticalOverflow(engine::VerticalWrapMode::Overflow);
    auto* ring = countRect->gameObject()->AddComponent<engine::Outline>();
    ring->SetEffectColor(engine::Color::white());
    ring->SetEffectDistance({2.0f, -2.0f});
    return count;
}

engine::GameObject* SeedContentPrefab::CreateBuyBadge(engine::RectTransform* cell) {
    engine::RectTransform* badgeRect = UiPrefabParts::Placed("Buy", cell, {1.0f, 1.0f}, {56.0f, 40.0f});
    auto* badge = badgeRect->gameObject()->AddComponent<engine::Image>();
    badge->SetRaycastTarget(false);
    // The localizer must sit on the badge object itself, because SeedContent looks for it there
    // each time it shows the badge.
    auto* localizer = badgeRect->gameObject()->AddComponent<ImageLocalizer>();
    localizer->SetImage(badge);
    localizer->SetSprite(ResourceManager::GetSprite(kBuySprite));
    badgeRect->gameObject()->SetActive(false);
    return badgeRect->gameObject();
}

void SeedContentPrefab::Register() { engine::TemplateRegistry::Register(kName, &SeedContentPrefab::Create); }

}  // namespace LocalApplication
