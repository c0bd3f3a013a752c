#pragma once
// The layer templates "goods_<animation id>_back" and "..._front": each is
// the goods figure of that name, read from the figures beside the creature
// bodies. A name without its figure makes nothing, and the goods hides that
// layer.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace LocalApplication {

class GoodsLayerPrefab {
public:
    // "goods_<n>_back" or "goods_<n>_front".
    static bool IsLayerName(const std::string& name);
    // The figure of that name under parent; null without it.
    static engine::GameObject* Create(const std::string& name, engine::Transform* parent);
    // One template for every layer name the template bundle lists.
    static void Register();
};

}  // namespace LocalApplication
