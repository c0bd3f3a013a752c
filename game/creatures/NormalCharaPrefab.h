#pragma once
// The template "NormalChara": the flower holder as the first child, the
// ordinary body template, the touch box, the walker, the animation wrapper
// and the touch receiver, whose events go to the creature's touch handlers.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/creatures/body/CharaBodyPrefab.h"

namespace LocalApplication {

class NormalCharaPrefab {
public:
    static constexpr const char* kName = "NormalChara";
    static constexpr const char* kTag = "Character";
    static constexpr const char* kFlowerHolder = "Flowers";
    // The body figure shared by every ordinary kind, made by its own template.
    static constexpr const char* kBodyTemplate = CharaBodyPrefab::NormalBody;
    // A figure unit is 1/32 of a world unit: the body is about three units
    // wide, the size the blooms on the back are drawn for.
    static constexpr float kScale = 1.0f / 32.0f;

    static engine::GameObject* Create(engine::Transform* parent);
    // Makes the template known to the template bundle.
    static void Register();
};

}  // namespace LocalApplication
