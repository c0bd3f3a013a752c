#pragma once
// What the canvas templates share: a tagged root with a rect transform, a
// canvas and a scaler for the portrait phone layout (750 x 1334, match 0.5).
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace LocalApplication {

class CanvasPrefab {
public:
    static constexpr float kReferenceWidth = 750.0f;
    static constexpr float kReferenceHeight = 1334.0f;
    static constexpr float kMatchWidthOrHeight = 0.5f;

    // name is also the tag, so that the next lookup by tag finds the copy.
    static engine::GameObject* Create(const std::string& name, engine::Transform* parent, engine::RenderMode mode,
                                      int layer);
};

}  // namespace LocalApplication
