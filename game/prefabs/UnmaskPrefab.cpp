#include "game/prefabs/UnmaskPrefab.h"

#include "engine/ui/Image.h"
#include "game/prefabs/UiPrefabParts.h"

namespace LocalApplication {

namespace {

// Dark enough to draw the eye to the holes, light enough to show the screen.
constexpr engine::Color kCoverColor{0.0f, 0.0f, 0.0f, 0.62f};

}  // namespace

engine::GameObject* UnmaskPrefab::Create(engine::Transform* parent) {
    engine::RectTransform* root = UiPrefabParts::Stretched(kName, parent);
    UiPrefabParts::Stretched("Holes", root);
    auto* cover = UiPrefabParts::Stretched("Cover", root)->gameObject()->AddComponent<engine::Image>();
    cover->SetColor(kCoverColor);
    return root->gameObject();
}

}  // namespace LocalApplication
