#pragma once
// The template "BackgroundContent": one cell of the layout screens'
// background and parts lists, on a light frame. It carries the view
// (BackgroundContentHelper) with all its marks; the list adds the cell
// component that binds it to a row.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector2.h"

namespace LocalApplication {

class BackgroundContentPrefab {
public:
    static constexpr const char* kName = "BackgroundContent";
    static constexpr engine::Vector2 kSize{166.0f, 180.0f};
    static constexpr const char* kFrameSprite = "window_layout_background";
    static constexpr const char* kLockSprite = "layout_lock";
    static constexpr const char* kSelectingSprite = "check_mark";
    static constexpr const char* kNewSprite = "motimononew";
    static constexpr const char* kBuySprite = "icon_buy";

    static engine::GameObject* Create(engine::Transform* parent);
    // Makes the template known to the template bundle.
    static void Register();
};

}  // namespace LocalApplication
