/*
 * Builds a text field from a framed root and one stretched text child. The root carries both the
 * frame image and the InputText, which is given the child as the place to show what is typed.
 */
#include "game/prefabs/DefaultInputFieldPrefab.h"

#include "engine/ui/Image.h"
#include "game/core/ImageId.h"
#include "game/core/ResourceManager.h"
#include "game/prefabs/UiPrefabParts.h"
#include "game/ui/RtlText.h"
#include "game/ui/UiColors.h"
#include "game/ui/builders/InputText.h"

namespace LocalApplication {

engine::GameObject* DefaultInputFieldPrefab::Create(engine::Transform* parent) {
    engine::RectTransform* root = UiPrefabParts::Rect(kName, parent);
    root->SetSizeDelta({400.0f, 64.0f});
    auto* frame = root->gameObject()->AddComponent<engine::Image>();
    frame->SetSprite(ResourceManager::GetSprite(ImageId::window_white));
    // Sliced drawing keeps the sprite's borders at their own size when the field is made wider or
    // higher.
    frame->SetType(engine::Image::Type::Sliced);

    // Names typed in Arabic or Hebrew are shaped before they are shown.
    auto* typed = UiPrefabParts::Stretched("Text", root, {16.0f, 6.0f}, {16.0f, 6.0f})
                      ->gameObject()
                      ->AddComponent<RtlText>();
    UiPrefabParts::StyleText(typed, UiPrefabParts::kFontSize, engine::TextAnchor::MiddleLeft);
    // What the player types is shown as typed, tags included.
    typed->SetSupportRichText(false);

    // Added last, because it has to be given the frame and the text made above.
    auto* field = root->gameObject()->AddComponent<InputText>();
    field->SetTargetGraphic(frame);
    field->SetTextComponent(typed);
    field->SetCaretColor(UiColors::textColor);
    field->SetCaretWidth(2);
    return root->gameObject();
}

}  // namespace LocalApplication
