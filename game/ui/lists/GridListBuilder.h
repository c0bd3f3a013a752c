#pragma once
// A mutable list in a grid of equal cells: rows of constraintCount cells
// scrolling down, or, when horizontal, columns of constraintCount cells
// scrolling sideways. justFit sizes the cells across the scroll direction
// to fill the view. The content is sized to the grid, and the view scrolls
// along the grid's direction and across it when the grid is larger.
#include "game/ui/lists/MutableListBuilder.h"

namespace LocalApplication {

class GridListBuilder : public MutableListBuilder {
public:
    // Below 1 counts as 1.
    int constraintCount = 1;
    engine::Vector2 uiSize{100.0f, 100.0f};
    bool justFit = false;
    bool isHorizontal = false;

    explicit GridListBuilder(int count);
    GridListBuilder(Template viewPrefab, int count);

    void SetUiSize(float w, float h) { uiSize = {w, h}; }
    void SetUiSize(engine::Vector2 cellSize) { uiSize = cellSize; }
    // Only before Show.
    void SetHorizontal(bool horizontal);
    void JustFitSize(bool fit) { justFit = fit; }

    // With the size of the scroll controller's rectangle.
    void CheckScroll(ScrollController* sc);
    void CheckScroll(ScrollController* sc, engine::Vector2 viewSize);

    void SetLayout(ScrollController* sc, engine::Rect rect) override;

protected:
    void ChildrenChanged() override;
};

}  // namespace LocalApplication
