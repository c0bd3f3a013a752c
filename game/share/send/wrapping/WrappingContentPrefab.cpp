/*
 * Builds the cell's object tree in code and stores its parts in the refs of a WrappingContent,
 * which fills them later. Create is registered under kName, so a list can make cells by template
 * name. The swatch, dates, check mark and "new" mark start inactive, and WrappingContent turns
 * them on when an entry calls for them. A tap on the cell goes through its button to
 * WrappingContent::Click.
 */
#include "game/share/send/wrapping/WrappingContentPrefab.h"

#include <string>

#include "engine/assets/TemplateRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/ResourceManager.h"
#include "game/prefabs/UiPrefabParts.h"
#include "game/share/send/wrapping/WrappingContent.h"

namespace LocalApplication {

namespace {

constexpr engine::Vector2 kPlateSize{110.0f, 40.0f};
constexpr int kPriceFontSize = 24;
constexpr int kDateFontSize = 18;

// A null sprite leaves the image empty for a later SetSprite. Raycasts are off so that the picture
// does not take touches meant for the cell's plate.
engine::Image* AddImage(engine::RectTransform* rt, const char* sprite) {
    auto* image = rt->gameObject()->AddComponent<engine::Image>();
    if (sprite) image->SetSprite(ResourceManager::GetSprite(sprite));
    image->SetRaycastTarget(false);
    return image;
}

// A price plate along the cell's bottom, its price right-aligned.
engine::Text* AddPlate(engine::RectTransform* cell, const char* name, const char* sprite, float x) {
    engine::RectTransform* rt = UiPrefabParts::Placed(name, cell, {0.5f, 0.0f}, kPlateSize);
    // Create passes x as -56 and 56: the plates stand 112 apart and are 110 wide, which leaves a
    // gap of 2 between them.
    rt->SetAnchoredPosition({x, 24.0f});
    AddImage(rt, sprite)->SetType(engine::Image::Type::Sliced);
    engine::RectTransform* textRect = UiPrefabParts::Stretched("Price", rt, {36.0f, 0.0f}, {10.0f, 0.0f});
    auto* text = textRect->gameObject()->AddComponent<engine::Text>();
    UiPrefabParts::StyleText(text, kPriceFontSize, engine::TextAnchor::MiddleRight);
    // A price too long for its plate stays on one line instead of wrapping.
    text->SetHorizontalOverflow(engine::HorizontalWrapMode::Overflow);
    return text;
}

}  // namespace

engine::GameObject* WrappingContentPrefab::Create(engine::Transform* parent) {
    engine::RectTransform* cell = UiPrefabParts::Rect(kName, parent);
    cell->SetSizeDelta({kWidth, kHeight});
    auto* content = cell->gameObject()->AddComponent<WrappingContent>();

    // A pale plate under the cell carries the touches.
    auto* plate = cell->gameObject()->AddComponent<engine::Image>();
    plate->SetSprite(ResourceManager::GetSprite("window_layout_background"));
    plate->SetType(engine::Image::Type::Sliced);

    engine::RectTransform* iconRect = UiPrefabParts::Placed("Icon", cell, {0.5f, 1.0f}, WrappingContent::iconSize);
    iconRect->SetAnchoredPosition({0.0f, -14.0f});
    engine::Image* icon = AddImage(iconRect, nullptr);
    icon->SetPreserveAspect(true);
    content->icon = icon;
    // The swatch takes the same place and size as the icon because ChangeContent shows one or the
    // other, never both.
    engine::RectTransform* swatchRect = UiPrefabParts::Placed("IconTexture", cell, {0.5f, 1.0f}, WrappingContent::iconSize);
    swatchRect->SetAnchoredPosition({0.0f, -14.0f});
    auto* swatch = swatchRect->gameObject()->AddComponent<engine::RawImage>();
    swatch->SetRaycastTarget(false);
    swatchRect->gameObject()->SetActive(false);
    content->iconTexture = swatch;

    content->silverText = AddPlate(cell, "SilverPlate", "nefuda_gin", -56.0f);
    content->goldText = AddPlate(cell, "GoldPlate", "nefuda_kin", 56.0f);

    // The width follows the cell's: 235 - 10 = 225.
    engine::RectTransform* dateRect = UiPrefabParts::Placed("Date", cell, {0.5f, 0.0f}, {kWidth - 10.0f, 26.0f});
    dateRect->SetAnchoredPosition({0.0f, 55.0f});
    auto* date = dateRect->gameObject()->AddComponent<engine::Text>();
    UiPrefabParts::StyleText(date, kDateFontSize, engine::TextAnchor::MiddleCenter);
    auto* ring = dateRect->gameObject()->AddComponent<engine::Outline>();
    ring->SetEffectColor(engine::Color::white());
    ring->SetEffectDistance({2.0f, -2.0f});
    dateRect->gameObject()->SetActive(false);
    content->dateText = date;

    // The check and "new" marks mirror each other in the top corners, so a cell can show both at
    // once.
    engine::RectTransform* checkRect = UiPrefabParts::Placed("Check", cell, {1.0f, 1.0f}, {56.0f, 56.0f});
    checkRect->SetAnchoredPosition({-26.0f, -26.0f});
    AddImage(checkRect, "check")->SetPreserveAspect(true);
    checkRect->gameObject()->SetActive(false);
    content->checkMark = checkRect->gameObject();

    engine::RectTransform* newRect = UiPrefabParts::Placed("New", cell, {0.0f, 1.0f}, {56.0f, 56.0f});
    newRect->SetAnchoredPosition({26.0f, -26.0f});
    AddImage(newRect, "motimononew")->SetPreserveAspect(true);
    newRect->gameObject()->SetActive(false);
    content->newImage = newRect->gameObject();

    auto* button = cell->gameObject()->AddComponent<engine::Button>();
    // The plate is the button's graphic; unlike the pictures from AddImage, it keeps its raycast
    // target.
    button->SetTargetGraphic(plate);
    // The handler holds a Ref instead of the bare pointer, so a click after the component is gone
    // does nothing.
    const engine::Ref<WrappingContent> target(content);
    button->onClick().Add([target] {
        if (WrappingContent* c = target.get()) c->Click();
    });
    return cell->gameObject();
}

// Has to run before anything asks the template registry for a cell by this name.
void WrappingContentPrefab::Register() { engine::TemplateRegistry::Register(kName, &WrappingContentPrefab::Create); }

}  // namespace LocalApplication
