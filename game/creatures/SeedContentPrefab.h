#pragma once
// The template "SeedContent": a seed cell of the seed window, with the seed
// icon (also its button), the held count below it and the buy badge.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace LocalApplication {

class SeedContentPrefab {
public:
    static constexpr const char* kName = "SeedContent";
    static constexpr const char* kBuySprite = "icon_buy";
    static constexpr float kSize = 100.0f;
    static constexpr int kFontSize = 26;

    static engine::GameObject* Create(engine::Transform* parent);
    // The held-count label on the lower edge of a cell's icon, ringed in white
    // so that it reads over the dark outline of the art beneath it.
    static engine::Text* CreateCount(engine::RectTransform* cell, float cellSize, int fontSize);
    // The buy badge on a cell's upper right, hidden until the cell shows it;
    // it catches no touches.
    static engine::GameObject* CreateBuyBadge(engine::RectTransform* cell);
    // Makes the template known to the template bundle.
    static void Register();
};

}  // namespace LocalApplication
