#pragma once
// The template "EmptyUi": an empty rectangle, the base of every builder
// without a template of its own and of UI containers.
#include "engine/core/GameObject.h"

namespace LocalApplication {

class EmptyUiPrefab {
public:
    static constexpr const char* kName = "EmptyUi";

    static engine::GameObject* Create(engine::Transform* parent);
};

}  // namespace LocalApplication
