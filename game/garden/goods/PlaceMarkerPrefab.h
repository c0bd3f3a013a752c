#pragma once
// The template "PlaceMarker": a sprite renderer with its PlaceMarker, at the
// scale of the stage's scenery.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace LocalApplication {

class PlaceMarkerPrefab {
public:
    static constexpr const char* kName = "PlaceMarker";

    static engine::GameObject* Create(engine::Transform* parent);
    static void Register();
};

}  // namespace LocalApplication
