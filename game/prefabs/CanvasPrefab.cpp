/*
 * Builds the canvas root that the specific canvas templates start from, with the render mode and
 * layer chosen by the caller.
 */
#include "game/prefabs/CanvasPrefab.h"

#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"

namespace LocalApplication {

engine::GameObject* CanvasPrefab::Create(const std::string& name, engine::Transform* parent, engine::RenderMode mode,
                                         int layer) {
    engine::GameObject* root = engine::GameObject::Create<engine::RectTransform>(name, parent);
    root->SetTag(name);
    root->SetLayer(layer);
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->SetRenderMode(mode);
    auto* scaler = root->AddComponent<engine::CanvasScaler>();
    scaler->SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({kReferenceWidth, kReferenceHeight});
    scaler->SetScreenMatchMode(engine::CanvasScaler::ScreenMatchMode::MatchWidthOrHeight);
    // Width and height weigh equally at 0.5. A 1500 x 2668 screen is twice the reference both ways
    // and gets scale 2.
    scaler->SetMatchWidthOrHeight(kMatchWidthOrHeight);
    return root;
}

}  // namespace LocalApplication
