#pragma once
// The template "Unmask" of the tutorial spotlight: a full-size object with
// the holes container "Holes" as first child and the dark full-size cover
// "Cover" as second.
#include "engine/core/GameObject.h"

namespace LocalApplication {

class UnmaskPrefab {
public:
    static constexpr const char* kName = "Unmask";

    static engine::GameObject* Create(engine::Transform* parent);
};

}  // namespace LocalApplication
