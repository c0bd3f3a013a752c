/*
 * Sets up a disabled camera for the off-screen layer. Its orthographic size is half the visible
 * height, hence the division by 200 at 100 pixels per unit.
 */
#include "game/prefabs/OffscreenCameraPrefab.h"

#include "engine/render/Camera.h"
#include "game/prefabs/CanvasPrefab.h"
#include "game/prefabs/PrefabLayers.h"

namespace LocalApplication {

engine::GameObject* OffscreenCameraPrefab::Create(engine::Transform* parent) {
    engine::GameObject* root = engine::GameObject::Create(kName, parent);
    root->SetTag(kName);
    root->SetLayer(PrefabLayers::Offscreen);
    root->transform()->SetLocalPosition({0.0f, 0.0f, -10.0f});
    auto* camera = root->AddComponent<engine::Camera>();
    camera->SetEnabled(false);
    // The mask has one bit per layer: 1 << 8 is 256, which selects layer 8 alone.
    camera->SetCullingMask(1 << PrefabLayers::Offscreen);
    camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(engine::Color(0.0f, 0.0f, 0.0f, 0.0f));
    // The reference height in world units at 100 pixels per unit.
    camera->SetOrthographicSize(CanvasPrefab::kReferenceHeight / 200.0f);
    return root;
}

}  // namespace LocalApplication
