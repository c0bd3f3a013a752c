/*
 * Adds a raw image to a new 100 x 100 rectangle, leaving the texture and size for the caller to
 * set.
 */
#include "game/prefabs/DefaultRawImagePrefab.h"

#include "engine/ui/RawImage.h"
#include "game/prefabs/UiPrefabParts.h"

namespace LocalApplication {

engine::GameObject* DefaultRawImagePrefab::Create(engine::Transform* parent) {
    engine::GameObject* go = UiPrefabParts::Rect(kName, parent)->gameObject();
    go->AddComponent<engine::RawImage>();
    return go;
}

}  // namespace LocalApplication
