/*
 * Builds a bare rectangle with an image component and leaves size, sprite and colour at their
 * defaults for the caller to set.
 */
#include "game/prefabs/DefaultImagePrefab.h"

#include "engine/ui/Image.h"
#include "game/prefabs/UiPrefabParts.h"

namespace LocalApplication {

engine::GameObject* DefaultImagePrefab::Create(engine::Transform* parent) {
    engine::GameObject* go = UiPrefabParts::Rect(kName, parent)->gameObject();
    go->AddComponent<engine::Image>();
    return go;
}

}  // namespace LocalApplication
