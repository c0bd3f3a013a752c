#pragma once
// The template "FlowerDetailContent": the card's frame, labels, images and controls, with
// the component's fields pointing at them.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace LocalApplication {

class FlowerDetailContentPrefab {
public:
    static constexpr const char* kName = "FlowerDetailContent";

    static engine::GameObject* Create(engine::Transform* parent);
    // Makes the template known to the template bundle.
    static void Register();
};

}  // namespace LocalApplication
