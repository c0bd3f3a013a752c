#pragma once
// The template "GoodsContent": one 75 x 75 cell of the goods layout's list,
// its button bound to the cell's tap.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace LocalApplication {

class GoodsContentPrefab {
public:
    static constexpr const char* kName = "GoodsContent";
    static constexpr float kSize = 75.0f;

    static engine::GameObject* Create(engine::Transform* parent);
    static void Register();
};

}  // namespace LocalApplication
