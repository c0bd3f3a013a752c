#pragma once
// The template "FlowerTimer": the cream plate with its gauge slot, the gauge
// filling the slot from the left, and the water drop at the plate's left end.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector2.h"

namespace LocalApplication {

class FlowerTimerPrefab {
public:
    static constexpr const char* kName = "FlowerTimer";
    // The plate's drawing: 200 x 72, its slot centred 23 right of and 2
    // above the plate's centre.
    static constexpr engine::Vector2 kSize{200.0f, 72.0f};
    static constexpr engine::Vector2 kGaugeSize{120.0f, 22.0f};
    static constexpr engine::Vector2 kGaugePosition{23.0f, 2.0f};
    static constexpr engine::Vector2 kWaterSize{52.0f, 52.0f};
    static constexpr engine::Vector2 kWaterPosition{-67.0f, 2.0f};

    static engine::GameObject* Create(engine::Transform* parent);
    // Makes the template known to the template bundle.
    static void Register();
};

}  // namespace LocalApplication
