#pragma once
// The template "DefaultLayoutGroup": an empty rectangle with a content size
// fitter, which the layout group builder sets and later switches off.
#include "engine/core/GameObject.h"

namespace LocalApplication {

class DefaultLayoutGroupPrefab {
public:
    static constexpr const char* kName = "DefaultLayoutGroup";

    static engine::GameObject* Create(engine::Transform* parent);
};

}  // namespace LocalApplication
