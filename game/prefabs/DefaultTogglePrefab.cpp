/*
 * Builds a 64 x 64 toggle from two pictures: the box on the object itself and the check mark on a
 * child stretched over it. Each picture is created before the toggle is pointed at it.
 */
#include "game/prefabs/DefaultTogglePrefab.h"

#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "game/core/ImageId.h"
#include "game/core/ResourceManager.h"
#include "game/prefabs/UiPrefabParts.h"

namespace LocalApplication {

engine::GameObject* DefaultTogglePrefab::Create(engine::Transform* parent) {
    engine::RectTransform* rt = UiPrefabParts::Rect(kName, parent);
    rt->SetSizeDelta({64.0f, 64.0f});
    engine::GameObject* go = rt->gameObject();
    auto* box = go->AddComponent<engine::Image>();
    box->SetSprite(ResourceManager::GetSprite(ImageId::toggle_box));
    auto* toggle = go->AddComponent<engine::Toggle>();
    toggle->SetTargetGraphic(box);

    auto* check = UiPrefabParts::Stretched("Checkmark", rt)->gameObject()->AddComponent<engine::Image>();
    check->SetSprite(ResourceManager::GetSprite(ImageId::toggle_check));
    check->SetPreserveAspect(true);
    // The mark covers the box, so it is kept out of ray casts and touches land on the box.
    check->SetRaycastTarget(false);
    toggle->SetGraphic(check);
    return go;
}

}  // namespace LocalApplication
