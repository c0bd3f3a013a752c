/*
 * Works out the grid's cell size, content size and scroll directions from the content's child
 * count and the view's size. SetLayout does this once and copies the result into a new
 * GridLayoutController, which then places the cells. ChildrenChanged repeats the sizing while the
 * view is active, because the number of lines may have changed.
 */
#include "game/ui/lists/GridListBuilder.h"

#include <algorithm>
#include <cmath>

#include "game/ui/lists/GridLayoutController.h"

namespace LocalApplication {

GridListBuilder::GridListBuilder(int count) : GridListBuilder(Template(), count) {}

GridListBuilder::GridListBuilder(Template viewPrefab, int count) {
    Init(std::move(viewPrefab));
    uiSize = {100.0f, 100.0f};
    constraintCount = count;
}

void GridListBuilder::SetHorizontal(bool horizontal) {
    // The layout component holds its own copy of the direction, taken in SetLayout, so a later
    // change would make the content's size disagree with the placing of the cells.
    if (go) return;
    isHorizontal = horizontal;
}

void GridListBuilder::CheckScroll(ScrollController* sc) {
    if (!sc) return;
    auto* rt = dynamic_cast<engine::RectTransform*>(sc->transform());
    CheckScroll(sc, rt ? rt->rect().size() : engine::Vector2::zero());
}

void GridListBuilder::CheckScroll(ScrollController* sc, engine::Vector2 viewSize) {
    engine::RectTransform* c = sc ? sc->content() : nullptr;
    if (!c) return;
    const int count = std::max(constraintCount, 1);
    // Rounds up so that a partly filled line counts in full: 7 children with constraintCount 3
    // make 3 lines. The children must already be in the content.
    const int lines = static_cast<int>(std::ceil(static_cast<float>(c->childCount()) / static_cast<float>(count)));
    const int columns = isHorizontal ? lines : count;
    const int rows = isHorizontal ? count : lines;
    const engine::RectOffset pad = viewPadding.value_or(engine::RectOffset());
    const float gapsX = uiSpacing.x * static_cast<float>(columns - 1);
    const float gapsY = uiSpacing.y * static_cast<float>(rows - 1);
    // Must come before the content size, which uses the fitted cell. A view 320 wide with 3
    // columns, spacing 10 and no padding gives (320 - 20) / 3 = 100. The result overwrites that
    // side of uiSize.
    if (justFit) {
        if (isHorizontal) {
            uiSize.y = (viewSize.y - gapsY - static_cast<float>(pad.vertical())) / static_cast<float>(rows);
        } else {
            uiSize.x = (viewSize.x - gapsX - static_cast<float>(pad.horizontal())) / static_cast<float>(columns);
        }
        if (auto* layout = c->gameObject()->GetComponent<GridLayoutController>()) layout->cellSize = uiSize;
    }
    // With no children there are 0 lines and the gap sum is minus one spacing, so the size could
    // fall below zero without NonNegative.
    const engine::Vector2 size =
        NonNegative({gapsX + uiSize.x * static_cast<float>(columns) + static_cast<float>(pad.horizontal()),
                     gapsY + uiSize.y * static_cast<float>(rows) + static_cast<float>(pad.vertical())});
    c->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, size.x);
    c->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, size.y);
    sc->SetHorizontal(isHorizontal || viewSize.x < size.x);
    sc->SetVertical(!isHorizontal || viewSize.y < size.y);
}

void GridListBuilder::SetLayout(ScrollController* sc, engine::Rect rect) {
    // Runs before the copy below, because justFit may change uiSize.
    CheckScroll(sc, rect.size());
    engine::RectTransform* c = sc->content();
    if (!c) return;
    auto* layout = c->gameObject()->AddComponent<GridLayoutController>();
    layout->constraintCount = std::max(constraintCount, 1);
    layout->cellSize = uiSize;
    layout->spacing = uiSpacing;
    layout->SetPadding(viewPadding.value_or(engine::RectOffset()));
    layout->isHorizontal = isHorizontal;
}

void GridListBuilder::ChildrenChanged() {
    MutableListBuilder::ChildrenChanged();
    if (ViewActive()) CheckScroll(FindScrollController());
}

}  // namespace LocalApplication
