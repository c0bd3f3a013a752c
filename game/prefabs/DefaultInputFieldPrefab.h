#pragma once
// The template "DefaultInputField": an InputText on a white frame with the
// typed text "Text" inside it, in the toolkit's text look.
#include "engine/core/GameObject.h"

namespace LocalApplication {

class DefaultInputFieldPrefab {
public:
    static constexpr const char* kName = "DefaultInputField";

    static engine::GameObject* Create(engine::Transform* parent);
};

}  // namespace LocalApplication
