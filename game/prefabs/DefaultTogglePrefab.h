#pragma once
// The template "DefaultToggle": a toggle on the box "toggle_box" (its target
// graphic) with the check mark "toggle_check" shown while it is on.
#include "engine/core/GameObject.h"

namespace LocalApplication {

class DefaultTogglePrefab {
public:
    static constexpr const char* kName = "DefaultToggle";

    static engine::GameObject* Create(engine::Transform* parent);
};

}  // namespace LocalApplication
