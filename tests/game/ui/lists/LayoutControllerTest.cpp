/*
 * Checks the arithmetic of the layout controllers on plain rectangles, without a list builder. A
 * test adds a controller to the content, sets spacing and padding, adds children and calls
 * LayoutSet, which places the children and, unless told otherwise, resizes the content around
 * them. Coordinates start at the content's top-left corner with y falling downwards, so positions
 * below the top are negative. Padding has to be set even when it is zero, since without it
 * LayoutSet does nothing. The last test covers the helper that reports the scroll offset.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/UiScene.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/lists/GridLayoutController.h"
#include "game/ui/lists/HorizontalLayoutController.h"
#include "game/ui/lists/LayoutHelper.h"
#include "game/ui/lists/VerticalLayoutController.h"

namespace LocalApplication {
namespace {

using engine::RectOffset;
using engine::RectTransform;
using engine::Vector2;

// A scroll content as the list template has it: pivot and anchors at the
// top-left corner.
class LayoutControllerTest : public ::testing::Test {
protected:
    LayoutControllerTest() : scene_(200, 200) {
        // The size of 300 x 400 is a starting value that tests compare against to see whether a
        // layout resized the content.
        content_ = uitest::UiScene::Rect(nullptr, "Content", {0, 1}, {0, 0}, {300, 400}, {0, 1});
    }
    RectTransform* Child(Vector2 size, Vector2 pivot = {0, 1}) {
        // Children start anchored at the centre, so a layout has to move the anchors to the corner
        // itself. They are also recorded in order of creation for tests that check them by index.
        RectTransform* rt = uitest::UiScene::Rect(content_, "Cell", {0.5f, 0.5f}, {0, 0}, size, pivot);
        children_.push_back(rt);
        return rt;
    }
    // Top and left edges of a child, from its position and pivot.
    static Vector2 TopLeft(const RectTransform* rt) {
        // Makes children with different pivots comparable. A 100 x 100 cell with a centre pivot at
        // (50, -50) gives 50 - 50 = 0 and -50 + 50 = 0, the same corner as a top-left pivot at (0,
        // 0).
        const Vector2 size = rt->rect().size();
        const auto p = rt->localPosition();
        return {p.x - size.x * rt->pivot().x, p.y + size.y * (1 - rt->pivot().y)};
    }

    uitest::UiScene scene_;
    RectTransform* content_ = nullptr;
    std::vector<RectTransform*> children_;
};

// The second child starts below 20 + 100 + 10 = 130. The content becomes 20 + 100 + 10 + 50 + 20 =
// 200 high and, from the widest child, 5 + 80 + 5 = 90 wide.
TEST_F(LayoutControllerTest, VerticalStacksChildrenFromTheTopPadding) {
    auto* layout = content_->gameObject()->AddComponent<VerticalLayoutController>();
    layout->spacing = 10;
    layout->SetPadding(RectOffset(5, 5, 20, 20));
    RectTransform* a = Child({80, 100});
    RectTransform* b = Child({60, 50});
    layout->LayoutSet();
    EXPECT_FLOAT_EQ(TopLeft(a).y, -20);
    EXPECT_FLOAT_EQ(TopLeft(b).y, -130);
    EXPECT_FLOAT_EQ(TopLeft(a).x, 5);
    EXPECT_FLOAT_EQ(content_->rect().height, 200);
    EXPECT_FLOAT_EQ(content_->rect().width, 90);
    // Anchored at the content's top-left corner.
    EXPECT_EQ(b->anchorMin(), Vector2(0, 1));
    EXPECT_EQ(b->anchorMax(), Vector2(0, 1));
}

TEST_F(LayoutControllerTest, VerticalPlacesACentrePivotAndStretchesWhenItControlsSize) {
    auto* layout = content_->gameObject()->AddComponent<VerticalLayoutController>();
    layout->SetPadding(RectOffset(7, 3, 4, 0));
    // Stretches the child across the stacking direction; its height of 60 is kept, so its centre
    // lies 30 below the top padding of 4.
    layout->controllChildSize = true;
    RectTransform* centred = Child({40, 60}, {0.5f, 0.5f});
    layout->LayoutSet();
    // As wide as the content inside its padding: 300 - 10.
    EXPECT_FLOAT_EQ(centred->rect().width, 290);
    EXPECT_FLOAT_EQ(centred->localPosition().x, 290 / 2.0f + 7);
    EXPECT_FLOAT_EQ(centred->localPosition().y, -4 - 30);
}

TEST_F(LayoutControllerTest, HorizontalRowAndItsEmptyResult) {
    auto* layout = content_->gameObject()->AddComponent<HorizontalLayoutController>();
    layout->spacing = 4;
    layout->SetPadding(RectOffset(10, 6, 3, 1));
    // No children: -spacing + left + right, top + bottom.
    EXPECT_EQ(layout->LayoutCheck({}), Vector2(12, 4));
    RectTransform* a = Child({50, 30});
    RectTransform* b = Child({20, 70});
    layout->LayoutSet();
    EXPECT_EQ(TopLeft(a), Vector2(10, -3));
    // 10 + 50 + 4 = 64: left padding, first child, spacing.
    EXPECT_EQ(TopLeft(b), Vector2(64, -3));
    EXPECT_EQ(content_->rect().size(), Vector2(10 + 50 + 4 + 20 + 6, 70 + 4));
}

// The constraint counts columns in a vertical grid and rows in a horizontal one. Four children in
// 3 columns and five in 2 rows both fill a block of 3 by 2 cells, so the size is 3 * 100 + 2 * 10
// = 320 by 2 * 100 + 10 = 210.
TEST_F(LayoutControllerTest, GridFillsRowsOrColumns) {
    struct Case {
        bool horizontal;
        int children;
        std::vector<Vector2> cells;  // (column, row) of each child
        Vector2 size;
    };
    const Case cases[] = {
        {false, 4, {{0, 0}, {1, 0}, {2, 0}, {0, 1}}, {320, 210}},
        {true, 5, {{0, 0}, {0, 1}, {1, 0}, {1, 1}, {2, 0}}, {320, 210}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.horizontal ? "horizontal" : "vertical");
        // New content for each case, so that the previous grid and its children take no part; the
        // record of children is emptied to keep its indices in step.
        content_ = uitest::UiScene::Rect(nullptr, "Grid", {0, 1}, {0, 0}, {300, 400}, {0, 1});
        children_.clear();
        auto* layout = content_->gameObject()->AddComponent<GridLayoutController>();
        layout->constraintCount = c.horizontal ? 2 : 3;
        layout->isHorizontal = c.horizontal;
        layout->cellSize = {100, 100};
        layout->spacing = {10, 10};
        layout->SetPadding(RectOffset());
        // The starting size and pivot differ from what the grid needs, so the checks below show
        // that it sets the cell size and allows for the pivot.
        for (int i = 0; i < c.children; ++i) Child({30, 30}, {0.5f, 0.5f});
        layout->LayoutSet();
        for (int i = 0; i < c.children; ++i) {
            EXPECT_EQ(children_[i]->rect().size(), Vector2(100, 100));
            EXPECT_EQ(TopLeft(children_[i]), Vector2(c.cells[i].x * 110, -c.cells[i].y * 110)) << "child " << i;
        }
        EXPECT_EQ(content_->rect().size(), c.size);
    }
}

// The content keeps 300 x 400 although the visible children need only 10 x 80. The third child
// lies at -40; counting the hidden one would put it at -80.
TEST_F(LayoutControllerTest, DontFitSizeAndCheckActiveOnly) {
    auto* layout = content_->gameObject()->AddComponent<VerticalLayoutController>();
    layout->SetPadding(RectOffset());
    layout->dontFitSize = true;
    layout->checkActiveOnly = true;
    RectTransform* a = Child({10, 40});
    RectTransform* hidden = Child({10, 40});
    RectTransform* c = Child({10, 40});
    hidden->gameObject()->SetActive(false);
    layout->LayoutSet();
    EXPECT_EQ(content_->rect().size(), Vector2(300, 400));
    // The hidden child takes no place: the next one follows the first.
    EXPECT_FLOAT_EQ(TopLeft(a).y, 0);
    EXPECT_FLOAT_EQ(TopLeft(c).y, -40);
}

// -30 + 5 + 5 = -20, which is raised to 0.
TEST_F(LayoutControllerTest, AnEmptyListWhoseSpacingExceedsItsPaddingGetsNoNegativeSize) {
    auto* layout = content_->gameObject()->AddComponent<VerticalLayoutController>();
    layout->spacing = 30;
    layout->SetPadding(RectOffset(0, 0, 5, 5));
    layout->LayoutSet();
    EXPECT_FLOAT_EQ(content_->rect().height, 0);
}

// SetPadding is left out here, and both the child's position and the content's size must stay as
// they were.
TEST_F(LayoutControllerTest, WithoutPaddingNothingIsLaidOut) {
    auto* layout = content_->gameObject()->AddComponent<VerticalLayoutController>();
    RectTransform* a = Child({10, 40});
    a->SetLocalPosition({33, 44, 0});
    layout->LayoutSet();
    EXPECT_FLOAT_EQ(a->localPosition().x, 33);
    EXPECT_EQ(content_->rect().size(), Vector2(300, 400));
}

TEST_F(LayoutControllerTest, HelperReportsTheFirstCellWhenEndlessElseTheContentNegated) {
    auto* helper = content_->gameObject()->AddComponent<LayoutHelper>();
    content_->SetAnchoredPosition({-40, 25});
    EXPECT_EQ(helper->scrollSize(), Vector2(40, -25));
    helper->infinity = true;
    // Endless but with no cell yet to read from, the helper falls back to the negated content
    // position.
    EXPECT_EQ(helper->scrollSize(), Vector2(40, -25));
    RectTransform* first = Child({10, 10});
    first->SetAnchoredPosition({55, -5});
    // The first child's position is reported as it stands, without a change of sign, and the
    // content's own offset no longer matters.
    EXPECT_EQ(helper->scrollSize(), Vector2(55, -5));
}

}  // namespace
}  // namespace LocalApplication
