#pragma once
// The template "GoodsPlace": an invisible spot of the garden tagged
// "GoodsPlace", touchable through a box collider the size of a small goods
// standing on it, with its TouchTrigger and GoodsPlace.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"

namespace LocalApplication {

class GoodsPlacePrefab {
public:
    static constexpr const char* kName = "GoodsPlace";
    // A small goods (180 x 150 canvas pixels) on the stage, in world units.
    static constexpr engine::Vector3 kColliderSize{180.0f * 11.0f / 750.0f, 150.0f * 11.0f / 750.0f, 0.1f};

    static engine::GameObject* Create(engine::Transform* parent);
    // Makes the template known to the template bundle.
    static void Register();
};

}  // namespace LocalApplication
