#pragma once
// The template "Effect": the effect figure (sparkles of the visitors, the
// three watering cans, falling snow) under an animation wrapper; whoever
// makes it chooses the animation.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace LocalApplication {

class EffectPrefab {
public:
    static constexpr const char* Figure = "effect";

    static engine::GameObject* Create(engine::Transform* parent);
    static void Register();
};

}  // namespace LocalApplication
