/*
 * Assembles the share-history cell in code and registers it as a template. Create lays a plate,
 * stacked icons, two labels and a resend button, and stores the parts in the ShareHistoryContent
 * component that later fills them. The plate and the resend button each get a click handler that
 * calls back into that component.
 */
#include "game/share/send/ShareHistoryContentPrefab.h"

#include <string>

#include "engine/assets/TemplateRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/GameConst.h"
#include "game/core/ImageId.h"
#include "game/core/PrefabId.h"
#include "game/core/ResourceManager.h"
#include "game/prefabs/UiPrefabParts.h"
#include "game/share/send/ShareHistoryContent.h"
#include "game/share/send/ShareScene.h"

namespace LocalApplication::ShareHistoryContentPrefab {
namespace {

// Across the 480-wide cell the icon takes 30 to 130, the texts 170 to 350 and the resend box 355
// to 465, so a wider text box would run into the button.
constexpr float kIconX = 80.0f;
constexpr float kTextX = 170.0f;
constexpr float kTextWidth = 180.0f;
constexpr float kResendX = -70.0f;
constexpr engine::Vector2 kResendBox{110.0f, 110.0f};

// The pivot sits on the left edge, so kTextX is where the text begins. Best fit shrinks a long
// text from fontSize down to 12 to stay in the 180 x 50 box.
engine::Text* Label(const std::string& name, engine::RectTransform* cell, float y, int fontSize) {
    engine::RectTransform* rt = UiPrefabParts::Placed(name, cell, {0.0f, 0.5f}, {kTextWidth, 50.0f});
    rt->SetPivot({0.0f, 0.5f});
    rt->SetAnchoredPosition({kTextX, y});
    auto* text = rt->gameObject()->AddComponent<engine::Text>();
    UiPrefabParts::StyleText(text, fontSize, engine::TextAnchor::MiddleLeft);
    text->SetResizeTextForBestFit(true);
    text->SetResizeTextMinSize(12);
    text->SetResizeTextMaxSize(fontSize);
    return text;
}

}  // namespace

engine::GameObject* Create(engine::Transform* parent) {
    engine::RectTransform* cell = UiPrefabParts::Rect(PrefabId::ShareHistoryContent, parent);
    cell->SetSizeDelta({kWidth, kHeight});
    auto* plate = cell->gameObject()->AddComponent<engine::Image>();
    plate->SetSprite(ResourceManager::GetSprite(ImageId::window_white));
    plate->SetType(engine::Image::Type::Sliced);

    auto* content = cell->gameObject()->AddComponent<ShareHistoryContent>();
    // The images share one spot and later ones draw over earlier ones, so iconImages runs from the
    // bottom of the stack to the top.
    for (int i = 0; i < kIconCount; ++i) {
        engine::RectTransform* rect =
            UiPrefabParts::Placed("Icon" + std::to_string(i), cell, {0.0f, 0.5f}, ShareHistoryContent::iconSize);
        rect->SetAnchoredPosition({kIconX, 0.0f});
        auto* icon = rect->gameObject()->AddComponent<engine::Image>();
        // Taps must pass through the icons to the plate, which carries the preview button.
        icon->SetRaycastTarget(false);
        rect->gameObject()->SetActive(false);
        content->iconImages.emplace_back(icon);
    }
    // Names are the player's: the built-in font shows what the game font lacks.
    content->nameText = Label("Name", cell, 25.0f, 30);
    content->nameText->SetFont(ResourceManager::GetBuiltinFont(std::string(GameConst::DefaultBuiltinFont)));
    content->dateText = Label("Date", cell, -30.0f, 24);

    engine::RectTransform* resend = UiPrefabParts::Placed("ResendButton", cell, {1.0f, 0.5f}, kResendBox);
    resend->SetAnchoredPosition({kResendX, 0.0f});
    auto* resendImage = resend->gameObject()->AddComponent<engine::Image>();
    resendImage->SetSprite(ResourceManager::GetSprite(ShareScene::ResendSprite));
    resendImage->SetPreserveAspect(true);
    auto* resendButton = resend->gameObject()->AddComponent<engine::Button>();
    resendButton->SetTargetGraphic(resendImage);
    content->resendButton = resendButton;

    auto* button = cell->gameObject()->AddComponent<engine::Button>();
    button->SetTargetGraphic(plate);
    // The handlers hold a Ref, not the bare pointer, so a tap after the component is gone finds
    // null and does nothing.
    const engine::Ref<ShareHistoryContent> target(content);
    button->onClick().Add([target] {
        if (ShareHistoryContent* chosen = target.get()) chosen->Preview();
    });
    resendButton->onClick().Add([target] {
        if (ShareHistoryContent* chosen = target.get()) chosen->Resend();
    });
    return cell->gameObject();
}

void Register() {
    engine::TemplateRegistry::Register(PrefabId::ShareHistoryContent, &ShareHistoryContentPrefab::Create);
}

}  // namespace LocalApplication::ShareHistoryContentPrefab
