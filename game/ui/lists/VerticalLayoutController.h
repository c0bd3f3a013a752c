#pragma once
// A column from the top: each child's top edge one spacing below the
// previous child's bottom, its left edge at the left padding; with
// controllChildSize every child is as wide as the content inside its
// padding.
#include "game/ui/lists/LayoutController.h"

namespace LocalApplication {

class VerticalLayoutController : public LayoutController {
public:
    float spacing = 0.0f;
    bool controllChildSize = false;

    engine::Vector2 space() const override { return {0.0f, spacing}; }
    engine::Vector2 LayoutCheck(const std::vector<engine::RectTransform*>& children) override;
};

}  // namespace LocalApplication
