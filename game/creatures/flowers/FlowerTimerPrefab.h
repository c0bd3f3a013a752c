#pragma once
// The template "FlowerTimer": a round gauge background, the gauge filled
// clockwise from the top over it, and the watering can at its lower right.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector2.h"

namespace LocalApplication {

class FlowerTimerPrefab {
public:
    static constexpr const char* kName = "FlowerTimer";
    static constexpr const char* kBaseSprite = "flower_timer_base";
    static constexpr const char* kGaugeSprite = "flower_timer_gauge";
    static constexpr const char* kWaterSprite = "flower_timer_water";
    static constexpr engine::Vector2 kSize{72.0f, 72.0f};
    static constexpr engine::Vector2 kWaterSize{40.0f, 40.0f};

    static engine::GameObject* Create(engine::Transform* parent);
    // Makes the template known to the template bundle.
    static void Register();
};

}  // namespace LocalApplication
