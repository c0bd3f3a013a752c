#pragma once
// A row from the left: each child's left edge one spacing right of the
// previous child, its top edge at the top padding; with controllChildSize
// every child is as tall as the content inside its padding.
#include "game/ui/lists/LayoutController.h"

namespace LocalApplication {

class HorizontalLayoutController : public LayoutController {
public:
    float spacing = 0.0f;
    bool controllChildSize = false;

    engine::Vector2 space() const override { return {spacing, 0.0f}; }
    engine::Vector2 LayoutCheck(const std::vector<engine::RectTransform*>& children) override;
};

}  // namespace LocalApplication
