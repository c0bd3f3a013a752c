/*
 * Places children in equal cells and reports the size that the grid needs. The horizontal pass
 * works out column counts and then sets child sizes; the vertical pass derives the row count and
 * finally positions everything in SetCells. With the flexible constraint the row count depends on
 * the group's current width, so the horizontal layout has to be applied before the vertical input
 * is calculated.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// Rounds up for a non-negative n: 7 children in rows of 3 give (7 + 2) / 3 = 3 rows.
int CeilDiv(int n, int d) { return d > 0 ? (n + d - 1) / d : n; }

}  // namespace

int GridLayoutGroup::CellsThatFit(int axis) const {
    float step = cellSize_[axis] + spacing_[axis];
    if (step <= 0.0f) return INT_MAX;
    float size = rectTransform()->rect().size()[axis];
    float pad = static_cast<float>(axis == 0 ? padding_.horizontal() : padding_.vertical());
    // n cells have only n - 1 gaps, so one spacing is added before dividing: 320 wide with cells
    // of 100 and spacing 10 gives 330 / 110 = 3. The 0.001 keeps an exact fit from rounding down
    // to 2, and at least one cell is reported however small the group is.
    return std::max(1, static_cast<int>(std::floor((size - pad + spacing_[axis] + 0.001f) / step)));
}

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    int count = static_cast<int>(rectChildren().size());
    int minColumns = 1;
    int preferredColumns;
    if (constraint_ == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = constraintCount_;
    } else if (constraint_ == Constraint::FixedRowCount) {
        minColumns = preferredColumns = CeilDiv(count, constraintCount_);
    } else {
        // Aims at a roughly square grid: 10 children prefer 4 columns, while the minimum stays at
        // 1.
        preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    }
    float pad = static_cast<float>(padding_.horizontal());
    float step = cellSize_.x + spacing_.x;
    // Each step includes a gap, so the one after the last column is taken off: 3 * 110 - 10 = 320,
    // plus padding.
    SetLayoutInputForAxis(pad + step * minColumns - spacing_.x, pad + step * preferredColumns - spacing_.x, -1, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    int count = static_cast<int>(rectChildren().size());
    int minRows;
    if (constraint_ == Constraint::FixedColumnCount) {
        minRows = CeilDiv(count, constraintCount_);
    } else if (constraint_ == Constraint::FixedRowCount) {
        minRows = constraintCount_;
    } else {
        // Reads the current width, so a width set later would leave this row count stale.
        minRows = CeilDiv(count, CellsThatFit(0));
    }
    float size = padding_.vertical() + (cellSize_.y + spacing_.y) * minRows - spacing_.y;
    SetLayoutInputForAxis(size, size, -1, 1);
}

void GridLayoutGroup::SetLayoutHorizontal() {
    // Sizes first; positions need the final height, so they come with the
    // vertical pass.
    for (RectTransform* child : rectChildren()) {
        // Both anchors sit at the parent's top-left corner, so the size delta is the cell size
        // itself and does not stretch with the parent.
        child->SetAnchorMin({0, 1});
        child->SetAnchorMax({0, 1});
        child->SetSizeDelta(cellSize_);
    }
}

void GridLayoutGroup::SetLayoutVertical() { SetCells(); }

void GridLayoutGroup::SetCells() {
    const auto& children = rectChildren();
    int count = static_cast<int>(children.size());
    if (count == 0) return;
    int cellsX = 1;
    int cellsY = 1;
    if (constraint_ == Constraint::FixedColumnCount) {
        cellsX = constraintCount_;
        // When the children do not fill one row, cellsY stays 1.
        if (count > cellsX) cellsY = CeilDiv(count, cellsX);
    } else if (constraint_ == Constraint::FixedRowCount) {
        cellsY = constraintCount_;
        if (count > cellsY) cellsX = CeilDiv(count, cellsY);
    } else {
        cellsX = CellsThatFit(0);
        cellsY = CellsThatFit(1);
    }
    // Splits the corner value into two mirror flags: LowerRight is 3, giving cornerX 1 and cornerY
    // 1.
    int cornerX = static_cast<int>(startCorner_) % 2;
    int cornerY = static_cast<int>(startCorner_) / 2;
    int perMainAxis;
    int actualX;
    int actualY;
    if (startAxis_ == Axis::Horizontal) {
        perMainAxis = cellsX;
        // Limits the counts to cells in use, so that alignment moves the occupied block and not
        // empty columns: 2 children with room for 5 columns give actualX 2.
        actualX = std::clamp(cellsX, 1, count);
        actualY = std::clamp(cellsY, 1, CeilDiv(count, perMainAxis));
    } else {
        perMainAxis = cellsY;
        actualY = std::clamp(cellsY, 1, count);
        actualX = std::clamp(cellsX, 1, CeilDiv(count, perMainAxis));
    }
    Vector2 required{actualX * cellSize_.x + (actualX - 1) * spacing_.x,
                     actualY * cellSize_.y + (actualY - 1) * spacing_.y};
    Vector2 start{GetStartOffset(0, required.x), GetStartOffset(1, required.y)};
    for (int i = 0; i < count; ++i) {
        // With 3 cells per line, child 5 lands at column 2, row 1 when filling horizontally, and
        // at column 1, row 2 when filling vertically.
        int x = startAxis_ == Axis::Horizontal ? i % perMainAxis : i / perMainAxis;
        int y = startAxis_ == Axis::Horizontal ? i / perMainAxis : i % perMainAxis;
        // Mirrors within the used columns: of 3, column 0 becomes 2.
        if (cornerX == 1) x = actualX - 1 - x;
        if (cornerY == 1) y = actualY - 1 - y;
        SetChildAlongAxis(children[i], 0, start.x + (cellSize_.x + spacing_.x) * x, cellSize_.x);
        SetChildAlongAxis(children[i], 1, start.y + (cellSize_.y + spacing_.y) * y, cellSize_.y);
    }
}

}  // namespace engine
