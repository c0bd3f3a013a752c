/*
 * Builds a 160 x 75 row from a framed picture, a label and a button. The LanguageContent component
 * goes on last, because its Setup is handed the finished label and button.
 */
#include "game/prefabs/LanguageContentPrefab.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/ImageId.h"
#include "game/core/ResourceManager.h"
#include "game/prefabs/UiPrefabParts.h"
#include "game/ui/windows/LanguageContent.h"

namespace LocalApplication {

engine::GameObject* LanguageContentPrefab::Create(engine::Transform* parent) {
    engine::RectTransform* row = UiPrefabParts::Rect(kName, parent);
    row->SetSizeDelta({kWidth, kHeight});
    auto* picture = row->gameObject()->AddComponent<engine::Image>();
    picture->SetSprite(ResourceManager::GetSprite(ImageId::icon_off_waku));
    picture->SetType(engine::Image::Type::Sliced);

    // Inset a little, so the name keeps clear of the frame.
    engine::RectTransform* label = UiPrefabParts::Stretched(kTextName, row, {kInset, kInset}, {kInset, kInset});
    // The inset of 8 on each side leaves 144 x 59 for the name.
    auto* text = label->gameObject()->AddComponent<engine::Text>();
    UiPrefabParts::StyleText(text, kFontSize, engine::TextAnchor::MiddleCenter);
    // The longest names ("Français (Canada)") shrink to fit the cell.
    text->SetResizeTextForBestFit(true);
    text->SetResizeTextMinSize(kMinFontSize);
    // The upper bound equals the styled size, so short names stay at 28 instead of growing to fill
    // the cell.
    text->SetResizeTextMaxSize(kFontSize);

    auto* button = row->gameObject()->AddComponent<engine::Button>();
    button->SetTargetGraphic(picture);
    row->gameObject()->AddComponent<LanguageContent>()->Setup(text, button);
    return row->gameObject();
}

}  // namespace LocalApplication
