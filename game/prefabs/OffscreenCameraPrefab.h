#pragma once
// The template "OffscreenCamera": a camera tagged "OffscreenCamera" that
// sees only the off-screen layer and clears to transparent. It is disabled,
// so it draws only when its user calls Render() (into its target texture),
// never onto the screen by itself.
#include "engine/core/GameObject.h"

namespace LocalApplication {

class OffscreenCameraPrefab {
public:
    static constexpr const char* kName = "OffscreenCamera";

    static engine::GameObject* Create(engine::Transform* parent);
};

}  // namespace LocalApplication
