/*
 * Builds a rectangle with a size fitter only; the layout group itself is not part of the template.
 */
#include "game/prefabs/DefaultLayoutGroupPrefab.h"

#include "engine/ui/ContentSizeFitter.h"
#include "game/prefabs/UiPrefabParts.h"

namespace LocalApplication {

engine::GameObject* DefaultLayoutGroupPrefab::Create(engine::Transform* parent) {
    engine::GameObject* go = UiPrefabParts::Rect(kName, parent)->gameObject();
    go->AddComponent<engine::ContentSizeFitter>();
    return go;
}

}  // namespace LocalApplication
