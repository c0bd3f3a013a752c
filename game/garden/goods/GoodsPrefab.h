#pragma once
// The template "Goods" and the parts every goods template shares: the touch
// collider, the "Back" and "Front" layer objects (each a figure slot with
// its AnimeController, drawn behind and in front of the creatures playing on
// the goods), the obstacle, the sorting group of the whole goods and the
// touch trigger whose short tap reaches the goods component.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace LocalApplication {

class GoodsBase;

class GoodsPrefab {
public:
    static constexpr const char* kName = "Goods";
    static constexpr const char* kBackName = "Back";
    static constexpr const char* kFrontName = "Front";
    // Goods are drawn in canvas pixels: 750 of them span the stage's 11
    // world units, as the places' colliders do.
    static constexpr float kScale = 11.0f / 750.0f;
    // Inside the goods' group, creatures sort by depth between these two.
    static constexpr int kBackOrder = -1000;
    static constexpr int kFrontOrder = 1000;

    // Adds the shared parts to root and wires them into goods (already on
    // root); the layers come after any child root has so far.
    static void Build(engine::GameObject* root, GoodsBase* goods);
    static engine::GameObject* Create(engine::Transform* parent);
    // Makes the template known to the template bundle.
    static void Register();
};

}  // namespace LocalApplication
