#pragma once
// The template "SeedContent": a seed cell of the seed window, with the seed
// icon (also its button), the held count below it and the buy badge.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace LocalApplication {

class SeedContentPrefab {
public:
    static constexpr const char* kName = "SeedContent";
    static constexpr const char* kBuySprite = "icon_buy";
    static constexpr float kSize = 100.0f;
    static constexpr int kFontSize = 22;

    static engine::GameObject* Create(engine::Transform* parent);
    // Makes the template known to the template bundle.
    static void Register();
};

}  // namespace LocalApplication
