/*
 * Builds the root object for adverts: a screen-space overlay canvas that survives scene loads and
 * scales with the screen size. The caller picks the name and sorting order, and gets the object
 * back to put content under; nothing here destroys it.
 */
#include "engine/ads/AdOverlayCanvas.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"

namespace engine::ads {

GameObject* CreateAdOverlayCanvas(const char* name, int sortingOrder) {
    GameObject* go = GameObject::Create<RectTransform>(name);
    // An advert stays up while the game behind it changes scene.
    Object::DontDestroyOnLoad(go);
    auto* canvas = go->AddComponent<Canvas>();
    canvas->SetRenderMode(RenderMode::ScreenSpaceOverlay);
    canvas->SetSortingOrder(sortingOrder);
    auto* scaler = go->AddComponent<CanvasScaler>();
    scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({750, 1334});
    scaler->SetMatchWidthOrHeight(0.5f);
    return go;
}

}  // namespace engine::ads
