/*
 * Nests the UI root of a scene as canvas, SafeArea and UiRoot, each the parent of the next.
 */
#include "game/prefabs/MainCanvasPrefab.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "game/prefabs/CanvasPrefab.h"
#include "game/prefabs/PrefabLayers.h"
#include "game/prefabs/UiPrefabParts.h"
#include "game/ui/SafeAreaResize.h"

namespace LocalApplication {

engine::GameObject* MainCanvasPrefab::Create(engine::Transform* parent) {
    engine::GameObject* root =
        CanvasPrefab::Create(kName, parent, engine::RenderMode::ScreenSpaceOverlay, PrefabLayers::UI);
    root->AddComponent<engine::CanvasGroup>();
    root->AddComponent<engine::GraphicRaycaster>();

    engine::RectTransform* safeArea = UiPrefabParts::Stretched(kSafeAreaName, root->transform());
    safeArea->gameObject()->AddComponent<SafeAreaResize>();
    // As a stretched child, UiRoot follows whatever rectangle SafeAreaResize gives its parent, so
    // it needs no fitting component of its own.
    UiPrefabParts::Stretched(kUiRootName, safeArea);
    return root;
}

}  // namespace LocalApplication
