#pragma once
// The template "HedgehogDetailContent": the card's frame, name plate with its
// rename button, rarity and English name, the picture (favourite photo or
// stacked icons) with the album button, the personality, the two counts and
// the two ranking rows, whose flower icons open that flower's card; the
// component's fields point at them.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector2.h"

namespace LocalApplication {

class HedgehogDetailContentPrefab {
public:
    static constexpr const char* kName = "HedgehogDetailContent";
    static inline const engine::Vector2 kSize{511.0f, 700.0f};
    // Icon images stacked in the picture: one per re-colouring part type.
    static constexpr int kIconImageCount = 5;
    static constexpr const char* kPictureFrameSprite = "waku2";

    static engine::GameObject* Create(engine::Transform* parent);
    // Makes the template known to the template bundle.
    static void Register();
};

}  // namespace LocalApplication
