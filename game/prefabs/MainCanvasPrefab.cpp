#include "game/prefabs/MainCanvasPrefab.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/prefabs/CanvasPrefab.h"
#include "game/prefabs/PrefabLayers.h"
#include "game/ui/SafeAreaResize.h"

namespace LocalApplication {

engine::GameObject* MainCanvasPrefab::Create(engine::Transform* parent) {
    engine::GameObject* root =
        CanvasPrefab::Create(kName, parent, engine::RenderMode::ScreenSpaceOverlay, PrefabLayers::UI);
    root->AddComponent<engine::CanvasGroup>();

    engine::GameObject* safeArea = engine::GameObject::Create<engine::RectTransform>(kSafeAreaName, root->transform());
    safeArea->SetLayer(PrefabLayers::UI);
    auto* rt = static_cast<engine::RectTransform*>(safeArea->transform());
    rt->SetAnchorMin({0.0f, 0.0f});
    rt->SetAnchorMax({1.0f, 1.0f});
    rt->SetSizeDelta({0.0f, 0.0f});
    rt->SetAnchoredPosition({0.0f, 0.0f});
    safeArea->AddComponent<SafeAreaResize>();
    return root;
}

}  // namespace LocalApplication
