/*
 * Builds one present box cell in code and returns its root object. The root carries a plate image
 * and the PresentContent component; icons, texts and buttons are then hung under it through the
 * small helpers above Create, which give back the new object or component. Create stores the icons
 * and texts in the component's fields, while the buttons reach it through their click handlers.
 */
#include "game/share/gift/PresentContentPrefab.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/Localizable.h"
#include "game/core/ResourceManager.h"
#include "game/prefabs/UiPrefabParts.h"
#include "game/share/gift/PresentContent.h"
#include "game/ui/LocalizationText.h"

namespace LocalApplication {
namespace {

constexpr int kNameFontSize = 26;
constexpr int kDateFontSize = 22;
constexpr int kLabelFontSize = 18;

using Action = void (PresentContent::*)();

// Places a child by its centre, counted from the middle of the cell's left edge. ReceiveButton,
// centred at x 405 and 130 wide, so spans 340 to 470 of the cell's 480.
engine::RectTransform* PlacedLeft(const std::string& name, engine::RectTransform* cell, engine::Vector2 size,
                                  engine::Vector2 centre) {
    engine::RectTransform* rt = UiPrefabParts::Placed(name, cell, {0.0f, 0.5f}, size);
    rt->SetPivot({0.5f, 0.5f});
    rt->SetAnchoredPosition(centre);
    return rt;
}

engine::Image* SpriteButton(const std::string& name, engine::RectTransform* cell, const char* sprite,
                            engine::Vector2 size, engine::Vector2 centre, PresentContent* content, Action action) {
    engine::RectTransform* rt = PlacedLeft(name, cell, size, centre);
    auto* image = rt->gameObject()->AddComponent<engine::Image>();
    image->SetSprite(ResourceManager::GetSprite(sprite));
    auto* button = rt->gameObject()->AddComponent<engine::Button>();
    button->SetTargetGraphic(image);
    // The handler holds a Ref and asks it at the time of the click, so a tap that arrives after
    // the component is gone does nothing.
    const engine::Ref<PresentContent> target = content;
    button->onClick().Add([target, action] {
        if (PresentContent* c = target.get()) (c->*action)();
    });
    return image;
}

engine::Text* CellText(const std::string& name, engine::RectTransform* cell, engine::Vector2 size,
                       engine::Vector2 centre, int fontSize) {
    engine::RectTransform* rt = PlacedLeft(name, cell, size, centre);
    auto* text = rt->gameObject()->AddComponent<engine::Text>();
    UiPrefabParts::StyleText(text, fontSize, engine::TextAnchor::MiddleLeft);
    // Names come from other players: shown as typed, never read as markup.
    text->SetSupportRichText(false);
    // The size passed in is an upper limit: a long name shrinks to fit its box, down to 12.
    text->SetResizeTextForBestFit(true);
    text->SetResizeTextMinSize(12);
    text->SetResizeTextMaxSize(fontSize);
    return text;
}

}  // namespace

engine::GameObject* PresentContentPrefab::Create(engine::Transform* parent) {
    engine::RectTransform* cell = UiPrefabParts::Rect(kName, parent);
    cell->SetSizeDelta(kCellSize);
    auto* plate = cell->gameObject()->AddComponent<engine::Image>();
    plate->SetSprite(ResourceManager::GetSprite(kPlateSprite));
    plate->SetType(engine::Image::Type::Sliced);
    plate->SetRaycastTarget(false);

    // Added before the children, because the icon list, the text fields and the button handlers
    // below all need it.
    auto* content = cell->gameObject()->AddComponent<PresentContent>();

    // The icons lie one over the other: a mixed creature is its five parts.
    for (int i = 0; i < kIconCount; ++i) {
        engine::RectTransform* rt = PlacedLeft("Icon" + std::to_string(i), cell, PresentContent::iconSize, {70.0f, 0.0f});
        auto* icon = rt->gameObject()->AddComponent<engine::Image>();
        icon->SetRaycastTarget(false);
        // Appended in index order: iconImages[2] is the object named Icon2.
        content->iconImages.emplace_back(icon);
    }
    content->nameText = CellText("Name", cell, {200.0f, 50.0f}, {230.0f, 35.0f}, kNameFontSize);
    content->dateText = CellText("Date", cell, {140.0f, 40.0f}, {200.0f, -30.0f}, kDateFontSize);

    // DeleteButton spans x 275 to 325, just right of the date, which ends at 270. Widening either
    // one makes them overlap.
    SpriteButton("DeleteButton", cell, kDeleteSprite, {50.0f, 50.0f}, {300.0f, -30.0f}, content,
                 &PresentContent::DeletePresent);
    SpriteButton("ReceiveButton", cell, kReceiveSprite, {130.0f, 60.0f}, {405.0f, 35.0f}, content,
                 &PresentContent::ReceivePresent);
    // The one button whose image is kept, since it still needs slicing and serves as parent of the
    // label.
    engine::Image* preview = SpriteButton("PreviewButton", cell, kPreviewSprite, {130.0f, 55.0f}, {405.0f, -40.0f},
                                          content, &PresentContent::PreviewPresent);
    preview->SetType(engine::Image::Type::Sliced);
    engine::RectTransform* labelRect = UiPrefabParts::Stretched("Text", preview->transform(), {6.0f, 4.0f}, {-6.0f, -4.0f});
    auto* label = labelRect->gameObject()->AddComponent<LocalizationText>();
    UiPrefabParts::StyleText(label, kLabelFontSize, engine::TextAnchor::MiddleCenter);
    label->SetResizeTextForBestFit(true);
    label->SetResizeTextMinSize(10);
    label->SetResizeTextMaxSize(kLabelFontSize);
    label->SetText(Localizable::SetLocalize(kPreviewLabel));
    return cell->gameObject();
}

}  // namespace LocalApplication
