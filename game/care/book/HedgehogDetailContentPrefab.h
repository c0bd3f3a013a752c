#pragma once
// The template "HedgehogDetailContent": the card's frame, labels, images and controls, with
// the component's fields pointing at them.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace LocalApplication {

class HedgehogDetailContentPrefab {
public:
    static constexpr const char* kName = "HedgehogDetailContent";

    static engine::GameObject* Create(engine::Transform* parent);
    // Makes the template known to the template bundle.
    static void Register();
};

}  // namespace LocalApplication
