/*
 * Builds the shop cell in code and registers the builder under the template's name. Create makes
 * the root with its ShopContent component, adds the parts as children, stores a reference to each
 * in that component and finally wires the button to Click. Parts that depend on the row start
 * hidden, and ShopContent shows them once a row is bound.
 */
#include "game/menu/shop/ShopContentPrefab.h"

#include <string>

#include "engine/assets/TemplateRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/ResourceManager.h"
#include "game/menu/shop/ShopContent.h"
#include "game/prefabs/UiPrefabParts.h"
#include "game/ui/ImageLocalizer.h"

namespace LocalApplication {

namespace {

// The plates are 52 high and placed 54 apart, at 58 and 4, which leaves a gap of 2 between them.
constexpr engine::Vector2 kPlateSize{200.0f, 52.0f};
constexpr float kTypeIconSize = 44.0f;

engine::Image* AddImage(engine::RectTransform* rt, const std::string& sprite) {
    auto* image = rt->gameObject()->AddComponent<engine::Image>();
    if (!sprite.empty()) image->SetSprite(ResourceManager::GetSprite(sprite));
    // Pictures take no touches, which leaves them to the cell's own hit image.
    image->SetRaycastTarget(false);
    return image;
}

// A price plate with its price right-aligned over the plate's coin end.
engine::Text* AddPlate(engine::RectTransform* cell, const char* name, const char* sprite, float y,
                       engine::Image*& plate) {
    engine::RectTransform* rt = UiPrefabParts::Placed(name, cell, {0.5f, 0.0f}, kPlateSize);
    rt->SetAnchoredPosition({0.0f, y});
    // Hands the plate image back through the reference parameter, since the return value is the
    // price text and the cell needs both.
    plate = AddImage(rt, sprite);
    // Slicing keeps the sprite's borders undistorted when it is stretched to the plate's size.
    plate->SetType(engine::Image::Type::Sliced);
    engine::RectTransform* textRect = UiPrefabParts::Stretched("Price", rt, {56.0f, 0.0f}, {18.0f, 0.0f});
    auto* text = textRect->gameObject()->AddComponent<engine::Text>();
    UiPrefabParts::StyleText(text, ShopContentPrefab::kPriceFontSize, engine::TextAnchor::MiddleRight);
    // A long price runs past its box instead of breaking onto a second line.
    text->SetHorizontalOverflow(engine::HorizontalWrapMode::Overflow);
    return text;
}

}  // namespace

engine::GameObject* ShopContentPrefab::Create(engine::Transform* parent) {
    engine::RectTransform* cell = UiPrefabParts::Rect(kName, parent);
    cell->SetSizeDelta({kSize, kSize});
    // Added first, so that each part below can be stored in it as soon as it exists.
    auto* content = cell->gameObject()->AddComponent<ShopContent>();

    // A clear hit area over the whole cell carries the button.
    auto* hit = cell->gameObject()->AddComponent<engine::Image>();
    hit->SetColor({1.0f, 1.0f, 1.0f, 0.0f});

    engine::RectTransform* iconRect =
        UiPrefabParts::Placed("Icon", cell, {0.5f, 0.66f}, ShopContent::defaultIconSize);
    engine::Image* icon = AddImage(iconRect, "");
    // The rect is resized for each row, and the picture keeps its proportions within whatever size
    // it gets.
    icon->SetPreserveAspect(true);
    content->icon = icon;

    engine::Image* gold = nullptr;
    engine::Image* silver = nullptr;
    content->goldText = AddPlate(cell, "GoldPlate", "nefuda_kin", 58.0f, gold);
    content->silverText = AddPlate(cell, "SilverPlate", "nefuda_gin", 4.0f, silver);
    content->goldPlate = gold;
    content->silverPlate = silver;

    // Three slots are enough for the longest list TypeIconSprites can return: size, planter and
    // season.
    for (int i = 0; i < kTypeIconCount; ++i) {
        engine::RectTransform* rt =
            UiPrefabParts::Placed("TypeIcon" + std::to_string(i), cell, {1.0f, 1.0f}, {kTypeIconSize, kTypeIconSize});
        // The column runs down from the top right corner in steps of 46, the icon size plus a gap
        // of 2: y is -22, -68 and -114 for the three slots.
        rt->SetAnchoredPosition({-kTypeIconSize / 2.0f, -kTypeIconSize / 2.0f - (kTypeIconSize + 2.0f) * i});
        engine::Image* typeIcon = AddImage(rt, "");
        typeIcon->SetPreserveAspect(true);
        rt->gameObject()->SetActive(false);
        content->typeIcons.emplace_back(typeIcon);
    }

    engine::RectTransform* dateRect = UiPrefabParts::Placed("Date", cell, {0.0f, 1.0f}, {170.0f, 50.0f});
    // Half of the 170 by 50 size, the same offset rule as for the type icons, here from the top
    // left corner.
    dateRect->SetAnchoredPosition({85.0f, -25.0f});
    auto* date = dateRect->gameObject()->AddComponent<engine::Text>();
    UiPrefabParts::StyleText(date, kDateFontSize, engine::TextAnchor::UpperLeft);
    // The white outline keeps the dates readable where they lie over the icon.
    auto* ring = dateRect->gameObject()->AddComponent<engine::Outline>();
    ring->SetEffectColor(engine::Color::white());
    ring->SetEffectDistance({2.0f, -2.0f});
    dateRect->gameObject()->SetActive(false);
    content->dateText = date;

    engine::RectTransform* soldRect = UiPrefabParts::Placed("SoldOut", cell, {0.5f, 0.6f}, {180.0f, 180.0f});
    engine::Image* sold = AddImage(soldRect, "");
    // The sold-out picture differs by language, so its sprite goes through the localizer and not
    // straight to the image.
    auto* localizer = soldRect->gameObject()->AddComponent<ImageLocalizer>();
    localizer->SetImage(sold);
    localizer->SetSprite(ResourceManager::GetLocalizedSprite("soldout"));
    soldRect->gameObject()->SetActive(false);
    content->soldOut = soldRect->gameObject();

    engine::RectTransform* newRect = UiPrefabParts::Placed("New", cell, {0.0f, 1.0f}, {64.0f, 64.0f});
    newRect->SetAnchoredPosition({30.0f, -30.0f});
    AddImage(newRect, "motimononew");
    // Hidden until a wait on the mark is started for a bound row.
    newRect->gameObject()->SetActive(false);
    content->newImage = newRect->gameObject();

    auto* button = cell->gameObject()->AddComponent<engine::Button>();
    // The icon is the button's graphic because the hit image has zero alpha and would show no
    // change of state.
    button->SetTargetGraphic(icon);
    // The listener holds a checked reference, so a click that arrives after the component is gone
    // does nothing.
    const engine::Ref<ShopContent> target = content;
    button->onClick().Add([target] {
        if (ShopContent* shop = target.get()) shop->Click();
    });
    content->button = button;
    return cell->gameObject();
}

// Must run before the template is asked for by name. The same name is given to the root object
// that Create makes.
void ShopContentPrefab::Register() { engine::TemplateRegistry::Register(kName, &ShopContentPrefab::Create); }

}  // namespace LocalApplication
