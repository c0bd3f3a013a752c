#pragma once
// The template "Planter": the goods template's parts with the Planter
// component; a press and a short tap reach the plot under the finger.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace LocalApplication {

class PlanterPrefab {
public:
    static constexpr const char* kName = "Planter";

    static engine::GameObject* Create(engine::Transform* parent);
    // Makes the template known to the template bundle.
    static void Register();
};

}  // namespace LocalApplication
