#pragma once
// The template "ShopContent": one shelf cell of the shop's buy tabs.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/core/PrefabId.h"

namespace LocalApplication {

class ShopContentPrefab {
public:
    static constexpr const char* kName = PrefabId::ShopContent;
    static constexpr float kSize = 250.0f;
    static constexpr int kPriceFontSize = 30;
    static constexpr int kDateFontSize = 20;
    static constexpr int kTypeIconCount = 3;

    static engine::GameObject* Create(engine::Transform* parent);
    static void Register();
};

}  // namespace LocalApplication
