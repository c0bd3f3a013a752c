#include "game/care/PlantContentPrefab.h"

#include "engine/assets/TemplateRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/care/PlantContent.h"
#include "game/core/PrefabId.h"
#include "game/creatures/SeedContentPrefab.h"
#include "game/creatures/feeding/FeedContentPrefab.h"
#include "game/prefabs/UiPrefabParts.h"

namespace LocalApplication::PlantContentPrefab {

// The feed cell's layout (icon, count, size mark) without the buy badge:
// only owned flowers are listed here.
engine::GameObject* Create(engine::Transform* parent) {
    constexpr float size = FeedContentPrefab::kSize;
    engine::RectTransform* cell = UiPrefabParts::Rect(PrefabId::PlantContent, parent);
    cell->SetSizeDelta({size, size});

    engine::RectTransform* iconRect = UiPrefabParts::Placed("Icon", cell, {0.5f, 0.5f}, {size, size});
    auto* icon = iconRect->gameObject()->AddComponent<engine::Image>();
    icon->SetPreserveAspect(true);

    engine::Text* count = SeedContentPrefab::CreateCount(cell, size, FeedContentPrefab::kFontSize);

    engine::RectTransform* sizeRect = UiPrefabParts::Placed("Size", cell, {0.0f, 0.0f}, {36.0f, 36.0f});
    sizeRect->SetAnchoredPosition({14.0f, 24.0f});
    auto* sizeMark = sizeRect->gameObject()->AddComponent<engine::Image>();
    sizeMark->SetRaycastTarget(false);
    sizeRect->gameObject()->SetActive(false);

    auto* content = cell->gameObject()->AddComponent<PlantContent>();
    content->image = icon;
    content->text = count;
    content->sizeImage = sizeMark;
    auto* button = cell->gameObject()->AddComponent<engine::Button>();
    button->SetTargetGraphic(icon);
    content->button = button;
    const engine::Ref<PlantContent> target = content;
    button->onClick().Add([target] {
        if (PlantContent* plant = target.get()) plant->SetFeed();
    });
    return cell->gameObject();
}

void Register() { engine::TemplateRegistry::Register(PrefabId::PlantContent, &PlantContentPrefab::Create); }

}  // namespace LocalApplication::PlantContentPrefab
