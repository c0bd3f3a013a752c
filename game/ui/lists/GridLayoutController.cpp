/*
 * Places cells by dividing a running counter by constraintCount, and returns the far edge of the
 * cells plus the right and bottom padding.
 */
#include "game/ui/lists/GridLayoutController.h"

#include <algorithm>

namespace LocalApplication {

engine::Vector2 GridLayoutController::LayoutCheck(const std::vector<engine::RectTransform*>& children) {
    const engine::RectOffset pad = padding();
    const int c = std::max(constraintCount, 1);
    const float left = static_cast<float>(pad.left);
    const float top = static_cast<float>(pad.top);
    engine::Vector2 extent;
    // Counts only the children that get a cell, so a null slot leaves no hole.
    int i = 0;
    for (engine::RectTransform* child : children) {
        if (!child) continue;
        // With constraintCount 3, the sixth child (i = 5) goes to row 1, column 2, or to row 2,
        // column 1 when horizontal.
        const int row = isHorizontal ? i % c : i / c;
        const int column = isHorizontal ? i / c : i % c;
        ++i;
        AnchorTopLeft(child);
        child->SetSizeDelta(cellSize);
        const engine::Vector2 pivot = child->pivot();
        const float cellLeft = (cellSize.x + spacing.x) * static_cast<float>(column) + left;
        const float cellTop = (cellSize.y + spacing.y) * static_cast<float>(row) + top;
        // The position is that of the pivot, and y grows upward: a cell 100 high with pivot.y 0.5
        // and cellTop 10 lands at y = -60.
        child->SetLocalPosition({cellSize.x * pivot.x + cellLeft, -(cellSize.y * (1.0f - pivot.y) + cellTop), 0.0f});
        extent = engine::Vector2::Max(extent, {cellLeft + cellSize.x, cellTop + cellSize.y});
    }
    return extent + engine::Vector2(static_cast<float>(pad.right), static_cast<float>(pad.bottom));
}

}  // namespace LocalApplication
