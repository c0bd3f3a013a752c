#pragma once
// The "MixSample" template: a sample creature with the shared body figure,
// its walker, touch box and touch receiver, and its keep mark.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace LocalApplication {

class MixSamplePrefab {
public:
    static engine::GameObject* Create(engine::Transform* parent);
    static void Register();
};

}  // namespace LocalApplication
