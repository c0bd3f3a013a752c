#pragma once
// A grid of equal cells from the top-left corner: rows of constraintCount
// cells filled left to right, or, when horizontal, columns of
// constraintCount cells filled top to bottom. Every child takes the cell
// size.
#include "game/ui/lists/LayoutController.h"

namespace LocalApplication {

class GridLayoutController : public LayoutController {
public:
    engine::Vector2 spacing;
    engine::Vector2 cellSize;
    // Below 1 counts as 1.
    int constraintCount = 1;
    bool isHorizontal = false;

    engine::Vector2 space() const override { return spacing; }
    engine::Vector2 LayoutCheck(const std::vector<engine::RectTransform*>& children) override;
};

}  // namespace LocalApplication
