/*
 * Builds a 200 x 80 button whose own image is its target graphic, so the press effect and the
 * visible face are on one object.
 */
#include "game/prefabs/DefaultButtonPrefab.h"

#include "engine/ui/Image.h"
#include "game/prefabs/UiPrefabParts.h"
#include "game/ui/builders/PressButton.h"

namespace LocalApplication {

engine::GameObject* DefaultButtonPrefab::Create(engine::Transform* parent) {
    engine::RectTransform* rt = UiPrefabParts::Rect(kName, parent);
    rt->SetSizeDelta({200.0f, 80.0f});
    engine::GameObject* go = rt->gameObject();
    auto* image = go->AddComponent<engine::Image>();
    go->AddComponent<PressButton>()->SetTargetGraphic(image);
    return go;
}

}  // namespace LocalApplication
