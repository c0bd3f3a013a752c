#pragma once
// The template "DefaultButton": a PressButton on its own image (its target
// graphic), which the button builder dresses.
#include "engine/core/GameObject.h"

namespace LocalApplication {

class DefaultButtonPrefab {
public:
    static constexpr const char* kName = "DefaultButton";

    static engine::GameObject* Create(engine::Transform* parent);
};

}  // namespace LocalApplication
