#pragma once
// The template "DefaultImage": a white image the image builder dresses.
#include "engine/core/GameObject.h"

namespace LocalApplication {

class DefaultImagePrefab {
public:
    static constexpr const char* kName = "DefaultImage";

    static engine::GameObject* Create(engine::Transform* parent);
};

}  // namespace LocalApplication
