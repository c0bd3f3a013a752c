/*
 * Builds one cell in code: a square root, children for the icon, the size mark, the count and the
 * new mark, then a GoodsContent and a Button on the root. The children come first because the
 * content's fields are pointed at them afterwards. A press runs through the button's click handler
 * to GoodsContent::Select, and Register hands Create to the template registry under kName.
 */
#include "game/garden/goods/GoodsContentPrefab.h"

#include "engine/assets/TemplateRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/ResourceManager.h"
#include "game/garden/goods/GoodsContent.h"
#include "game/prefabs/UiPrefabParts.h"

namespace LocalApplication {
namespace {

constexpr float kSizeIconSide = 24.0f;
constexpr float kNewMarkSide = 28.0f;
constexpr const char* kNewSprite = "motimononew";

engine::Image* AddImage(engine::RectTransform* rt) {
    auto* image = rt->gameObject()->AddComponent<engine::Image>();
    // The size and new marks lie over the icon, so they must not catch a press meant for the cell.
    image->SetRaycastTarget(false);
    return image;
}

}  // namespace

engine::GameObject* GoodsContentPrefab::Create(engine::Transform* parent) {
    engine::RectTransform* cell = UiPrefabParts::Rect(kName, parent);
    cell->SetSizeDelta({kSize, kSize});

    // The icon takes the cell; the list's press reaches the button through it.
    engine::RectTransform* iconRect = UiPrefabParts::Placed("Icon", cell, {0.5f, 0.5f}, {kSize, kSize});
    auto* icon = iconRect->gameObject()->AddComponent<engine::Image>();
    icon->SetPreserveAspect(true);

    // The size at the lower left, the count at the lower right, the new mark
    // over the upper right corner.
    engine::RectTransform* sizeRect = UiPrefabParts::Placed("Size", cell, {0.0f, 0.0f}, {kSizeIconSide, kSizeIconSide});
    // From a centred pivot, 24 / 2 - 2 = 10 puts the mark's edges 2 units outside the cell's left
    // and bottom.
    sizeRect->SetAnchoredPosition({kSizeIconSide / 2.0f - 2.0f, kSizeIconSide / 2.0f - 2.0f});
    engine::Image* size = AddImage(sizeRect);

    engine::RectTransform* countRect = UiPrefabParts::Placed("Count", cell, {1.0f, 0.0f}, {60.0f, 36.0f});
    // With the pivot in the lower right corner, the offset below pushes that corner 4 units right
    // and 6 down past the cell's.
    countRect->SetPivot({1.0f, 0.0f});
    countRect->SetAnchoredPosition({4.0f, -6.0f});
    auto* count = countRect->gameObject()->AddComponent<engine::Text>();
    UiPrefabParts::StyleText(count, GoodsContent::kCountFontSize, engine::TextAnchor::LowerRight);

    engine::RectTransform* newRect = UiPrefabParts::Placed("New", cell, {1.0f, 1.0f}, {kNewMarkSide, kNewMarkSide});
    newRect->SetAnchoredPosition({-4.0f, -4.0f});
    AddImage(newRect)->SetSprite(ResourceManager::GetSprite(kNewSprite));
    newRect->gameObject()->SetActive(false);

    auto* content = cell->gameObject()->AddComponent<GoodsContent>();
    content->image = icon;
    content->sizeIcon = size;
    content->countText = count;
    content->newImage = newRect->gameObject();
    // On the cell itself, so a press reaches the button and the cell's drag alike.
    auto* button = cell->gameObject()->AddComponent<engine::Button>();
    button->SetTargetGraphic(icon);
    content->button = button;
    // A Ref is captured instead of the bare pointer, so a click after the content is gone finds
    // null and does nothing.
    const engine::Ref<GoodsContent> target = content;
    button->onClick().Add([target] {
        if (GoodsContent* cellContent = target.get()) cellContent->Select();
    });
    return cell->gameObject();
}

void GoodsContentPrefab::Register() { engine::TemplateRegistry::Register(kName, &GoodsContentPrefab::Create); }

}  // namespace LocalApplication
