#pragma once
// The template "DefaultRawImage": a raw image for textures and photos.
#include "engine/core/GameObject.h"

namespace LocalApplication {

class DefaultRawImagePrefab {
public:
    static constexpr const char* kName = "DefaultRawImage";

    static engine::GameObject* Create(engine::Transform* parent);
};

}  // namespace LocalApplication
