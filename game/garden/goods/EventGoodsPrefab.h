#pragma once
// The template "EventGoods": the goods template's collider, layers,
// obstacle, sorting group and touch trigger, with the EventGoods component,
// the dropped item's sprite (hidden until a visit ends) and the two layer
// objects as the second and third children, which a drop hides.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace LocalApplication {

class EventGoodsPrefab {
public:
    static constexpr const char* kName = "EventGoods";
    static constexpr const char* kDropName = "DropItem";
    // The dropped item's picture: the present the visitors leave.
    static constexpr const char* kDropSprite = "home_present_box";
    // Its width in the goods' canvas pixels.
    static constexpr float kDropWidth = 150.0f;

    static engine::GameObject* Create(engine::Transform* parent);
    // Makes the template known to the template bundle.
    static void Register();
};

}  // namespace LocalApplication
