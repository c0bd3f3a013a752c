/*
 * Builds a stretched, half-transparent black image that is also a button, with a stretched child
 * inside it for the window.
 */
#include "game/prefabs/BlackPanelPrefab.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/prefabs/UiPrefabParts.h"
#include "game/ui/SafeAreaResize.h"

namespace LocalApplication {

engine::GameObject* BlackPanelPrefab::Create(engine::Transform* parent) {
    engine::RectTransform* root = UiPrefabParts::Stretched(kName, parent);
    root->gameObject()->SetTag(kTag);
    auto* image = root->gameObject()->AddComponent<engine::Image>();
    image->SetColor({0.0f, 0.0f, 0.0f, 0.5f});
    auto* button = root->gameObject()->AddComponent<engine::Button>();
    button->SetTargetGraphic(image);
    // A tint would flash the whole screen at every tap on the panel.
    button->SetTransition(engine::Selectable::Transition::None);
    // Only this child is fitted to the safe area; the root keeps its full stretch, so the dimming
    // also covers the edges.
    UiPrefabParts::Stretched(kContentName, root)->gameObject()->AddComponent<SafeAreaResize>();
    return root->gameObject();
}

}  // namespace LocalApplication
