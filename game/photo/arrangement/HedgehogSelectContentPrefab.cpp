/*
 * Builds the creature choice's cell in code and registers the builder as a template. Create puts
 * the frame image, the content and the button on one object and hangs the icon layers under it as
 * children. The content gets its box and icon list here, and the button hands taps back to it.
 */
#include "game/photo/arrangement/HedgehogSelectContentPrefab.h"

#include <string>

#include "engine/assets/TemplateRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/ImageId.h"
#include "game/core/PrefabId.h"
#include "game/core/ResourceManager.h"
#include "game/photo/arrangement/HedgehogSelectContent.h"
#include "game/prefabs/UiPrefabParts.h"

namespace LocalApplication::HedgehogSelectContentPrefab {

engine::GameObject* Create(engine::Transform* parent) {
    engine::RectTransform* cell = UiPrefabParts::Rect(PrefabId::HedgehogSelectContent, parent);
    cell->SetSizeDelta({kSize, kSize});
    auto* frame = cell->gameObject()->AddComponent<engine::Image>();
    frame->SetSprite(ResourceManager::GetSprite(ImageId::waku_mini));
    frame->SetType(engine::Image::Type::Sliced);

    auto* content = cell->gameObject()->AddComponent<HedgehogSelectContent>();
    // A little inside the frame, so the icon never covers its border.
    content->iconBox = {kSize - 16.0f, kSize - 16.0f};
    for (int i = 0; i < kIconCount; ++i) {
        engine::RectTransform* rect = UiPrefabParts::Placed("Icon" + std::to_string(i), cell, {0.5f, 0.5f}, content->iconBox);
        auto* icon = rect->gameObject()->AddComponent<engine::Image>();
        // The icons lie over the frame, which stays the graphic that receives the touch.
        icon->SetRaycastTarget(false);
        // Layers start hidden, so a cell not yet filled shows only its frame.
        rect->gameObject()->SetActive(false);
        content->icons.emplace_back(icon);
    }

    auto* button = cell->gameObject()->AddComponent<engine::Button>();
    button->SetTargetGraphic(frame);
    // The click handler holds a Ref and looks it up at each tap, so a tap after the content is
    // gone does nothing.
    const engine::Ref<HedgehogSelectContent> target(content);
    button->onClick().Add([target] {
        if (HedgehogSelectContent* chosen = target.get()) chosen->Submit();
    });
    return cell->gameObject();
}

void Register() {
    engine::TemplateRegistry::Register(PrefabId::HedgehogSelectContent, &HedgehogSelectContentPrefab::Create);
}

}  // namespace LocalApplication::HedgehogSelectContentPrefab
