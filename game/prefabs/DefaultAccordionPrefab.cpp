/*
 * Builds a section whose header keeps a fixed height at the top while the content area takes up
 * whatever height the root has beyond it.
 */
#include "game/prefabs/DefaultAccordionPrefab.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Toggle.h"
#include "game/prefabs/UiPrefabParts.h"

namespace LocalApplication {

engine::GameObject* DefaultAccordionPrefab::Create(engine::Transform* parent) {
    engine::RectTransform* root = UiPrefabParts::Rect(kName, parent);
    // Pivot at the top edge: opening grows the section downwards.
    root->SetPivot({0.5f, 1.0f});
    root->SetSizeDelta({kWidth, kHeight});

    engine::RectTransform* headerRect = UiPrefabParts::Placed(kHeaderName, root, {0.5f, 1.0f}, {kWidth, kHeight});
    auto* face = headerRect->gameObject()->AddComponent<engine::Image>();
    auto* header = headerRect->gameObject()->AddComponent<engine::Toggle>();
    header->SetTargetGraphic(face);

    engine::RectTransform* content = UiPrefabParts::Stretched(kContentName, root);
    content->SetPivot({0.5f, 0.0f});
    // The content is always 100 units shorter than the root, and the bottom pivot leaves that gap
    // at the top for the header: a root of 300 shows 200 of content, a root of 100 none.
    content->SetSizeDelta({0.0f, -kHeight});
    content->gameObject()->AddComponent<engine::RectMask2D>();
    return root->gameObject();
}

}  // namespace LocalApplication
