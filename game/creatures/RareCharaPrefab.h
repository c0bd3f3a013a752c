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
    // Figures are drawn in units of 1/32 world unit: the actor's scale makes
    // a visitor as big as an ordinary creature.
    static constexpr float FigureScale = 1.0f / 32.0f;

    static engine::GameObject* Create(engine::Transform* parent);
    static void Register();
};

}  // namespace LocalApplication
