#pragma once
// The template "SelectIllustrationContent": a picture-book cell with its
// frame, the stacked icon images, the photo image, the name label, the new
// mark and the button, with the component's fields pointing at them.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace LocalApplication {

class SelectIllustrationContentPrefab {
public:
    static constexpr const char* kName = "SelectIllustrationContent";
    static constexpr const char* kFrameSprite = "window_white";
    static constexpr const char* kNewSprite = "motimononew";
    // One single icon, or the five part icons of the re-coloured creature.
    static constexpr int kIconImages = 5;
    static constexpr int kFontSize = 26;

    static engine::GameObject* Create(engine::Transform* parent);
    // Makes the template known to the template bundle.
    static void Register();
};

}  // namespace LocalApplication
