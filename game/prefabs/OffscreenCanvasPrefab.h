#pragma once
// The template "OffscreenCanvas": a camera-space canvas tagged
// "OffscreenCanvas" on the off-screen layer, for UI rendered into a picture.
// Its user points it at the off-screen camera (Canvas::SetWorldCamera).
#include "engine/core/GameObject.h"

namespace LocalApplication {

class OffscreenCanvasPrefab {
public:
    static constexpr const char* kName = "OffscreenCanvas";

    static engine::GameObject* Create(engine::Transform* parent);
};

}  // namespace LocalApplication
