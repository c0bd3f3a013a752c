#pragma once
// The template "RareChara": the visitor's actor with its animation wrapper,
// touch box and the touch receiver whose start and short tap reach it. The
// event goods add the body through RareChara::Init.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace LocalApplication {

class RareCharaPrefab {
public:
    static constexpr const char* Tag = "Character";

    static engine::GameObject* Create(engine::Transform* parent);
    static void Register();
};

}  // namespace LocalApplication
