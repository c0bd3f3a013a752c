/*
 * Makes a bare rectangle on the UI layer, with no graphic or behaviour.
 */
#include "game/prefabs/EmptyUiPrefab.h"

#include "game/prefabs/UiPrefabParts.h"

namespace LocalApplication {

engine::GameObject* EmptyUiPrefab::Create(engine::Transform* parent) {
    return UiPrefabParts::Rect(kName, parent)->gameObject();
}

}  // namespace LocalApplication
