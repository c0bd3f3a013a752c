/*
 * Puts children of known size under layout components, forces a rebuild and compares the resulting
 * rectangles with sums worked out by hand. Components and children are set up first, since
 * positions are read right after the rebuild and not on a later frame. Child positions are
 * converted to distances from the group's upper-left corner, with y growing downwards, so the
 * expected numbers read like a page layout and do not depend on the canvas scale.
 */
#include <gtest/gtest.h>

#include "UiScene.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

using namespace engine;
using uitest::UiScene;

namespace {

class LayoutTest : public ::testing::Test {
protected:
    LayoutTest() : scene_(375, 667) {}

    // A group's rectangle: pivot at its upper-left corner, anchored at the
    // canvas centre.
    RectTransform* Group(Vector2 size) {
        // With the pivot in the upper-left corner, a group resized by a fitter grows to the right
        // and down while that corner stays put.
        return UiScene::Rect(scene_.MakeCanvas()->transform(), "group", {0.5f, 0.5f}, {0, 0}, size, {0, 1});
    }
    static RectTransform* Child(RectTransform* group, Vector2 size) {
        return UiScene::Rect(group, "child", {0.5f, 0.5f}, {0, 0}, size);
    }
    // Left and top edges of child, measured from the group's upper-left corner.
    static Vector2 TopLeft(RectTransform* group, RectTransform* child) {
        // World corners start at the lower left and go clockwise, so index 1 is the upper-left
        // one. World y points up, hence the swapped subtraction for y, and dividing by the group's
        // scale turns the distance back into canvas units.
        Vector3 g[4];
        Vector3 c[4];
        group->GetWorldCorners(g);
        child->GetWorldCorners(c);
        float s = group->lossyScale().x;
        return {(c[1].x - g[1].x) / s, (g[1].y - c[1].y) / s};
    }
    // Runs the layout at once, so no frame has to pass before the rectangles are read.
    static void Layout(RectTransform* group) { LayoutRebuilder::ForceRebuildLayoutImmediate(group); }

    UiScene scene_;
};

// The tolerance absorbs the rounding from going through world space and back.
void ExpectVec(Vector2 actual, Vector2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 0.01f);
    EXPECT_NEAR(actual.y, expected.y, 0.01f);
}

TEST_F(LayoutTest, VerticalGroupUsesPaddingAndSpacingAndFitsItsContent) {
    RectTransform* group = Group({10, 10});
    auto* v = group->gameObject()->AddComponent<VerticalLayoutGroup>();
    v->SetPadding(RectOffset(4, 4, 2, 2));
    v->SetSpacing(12);
    // With control and force expand off, the group only positions its children, and their own
    // sizes feed the sums.
    v->SetChildControlWidth(false);
    v->SetChildControlHeight(false);
    v->SetChildForceExpandWidth(false);
    v->SetChildForceExpandHeight(false);
    auto* fitter = group->gameObject()->AddComponent<ContentSizeFitter>();
    fitter->SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
    fitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    RectTransform* a = Child(group, {100, 30});
    RectTransform* b = Child(group, {80, 50});

    Layout(group);

    // The width is the widest child plus the side padding, 100 + 4 + 4 = 108; heights add up, with
    // spacing once between the two children. The second child starts at 2 + 30 + 12 = 44.
    ExpectVec(group->rect().size(), {108, 2 + 30 + 12 + 50 + 2});
    ExpectVec(TopLeft(group, a), {4, 2});
    ExpectVec(TopLeft(group, b), {4, 44});
    ExpectVec(b->sizeDelta(), {80, 50});
}

TEST_F(LayoutTest, HorizontalGroupControlsAndExpandsChildren) {
    RectTransform* group = Group({300, 100});
    auto* h = group->gameObject()->AddComponent<HorizontalLayoutGroup>();
    h->SetSpacing(10);
    std::vector<RectTransform*> children;
    for (int i = 0; i < 3; ++i) {
        RectTransform* c = Child(group, {5, 5});
        // The children's own 5 x 5 is overwritten, because this group keeps its default control of
        // child sizes; the width it starts from is the preferred 50.
        c->gameObject()->AddComponent<LayoutElement>()->SetPreferredWidth(50);
        children.push_back(c);
    }

    Layout(group);

    // 300 - 3 * 50 - 2 * 10 = 130 spare, shared equally.
    const float width = 50 + 130 / 3.0f;
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        ExpectVec(children[i]->rect().size(), {width, 100});
        ExpectVec(TopLeft(group, children[i]), {(width + 10) * i, 0});
    }

    // Without force expand the children keep their preferred width.
    h->SetChildForceExpandWidth(false);
    Layout(group);
    EXPECT_NEAR(children[2]->rect().width, 50, 0.01f);
    // Two children of 50 and two gaps of 10 lie before the third. The spare 130 stays empty on the
    // right.
    ExpectVec(TopLeft(group, children[2]), {120, 0});
}

TEST_F(LayoutTest, ChildAlignmentPlacesTheBlockOfChildren) {
    RectTransform* group = Group({300, 100});
    auto* h = group->gameObject()->AddComponent<HorizontalLayoutGroup>();
    h->SetSpacing(10);
    h->SetChildControlWidth(false);
    h->SetChildControlHeight(false);
    h->SetChildForceExpandWidth(false);
    h->SetChildForceExpandHeight(false);
    RectTransform* a = Child(group, {50, 20});
    RectTransform* b = Child(group, {50, 20});
    struct Case {
        TextAnchor anchor;
        Vector2 first;
    };
    // The children and their gap form a block of 110 x 20, leaving 190 x 80 spare in the group.
    // Upper left uses none of it, the middle half (95, 40) and lower right all of it.
    const Case cases[] = {
        {TextAnchor::UpperLeft, {0, 0}},
        {TextAnchor::MiddleCenter, {95, 40}},
        {TextAnchor::LowerRight, {190, 80}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.anchor));
        h->SetChildAlignment(c.anchor);
        Layout(group);
        ExpectVec(TopLeft(group, a), c.first);
        // The second child keeps its distance of 50 + 10 under every alignment, so the block moves
        // as a whole.
        ExpectVec(TopLeft(group, b), c.first + Vector2{60, 0});
    }
}

TEST_F(LayoutTest, GridFillsRowsOfFixedColumns) {
    RectTransform* group = Group({10, 10});
    auto* grid = group->gameObject()->AddComponent<GridLayoutGroup>();
    grid->SetCellSize({100, 100});
    grid->SetSpacing({10, 10});
    grid->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    grid->SetConstraintCount(3);
    auto* fitter = group->gameObject()->AddComponent<ContentSizeFitter>();
    fitter->SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
    fitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    std::vector<RectTransform*> children;
    for (int i = 0; i < 4; ++i) children.push_back(Child(group, {1, 1}));

    Layout(group);

    // Four cells in three columns need two rows: 3 * 100 + 2 * 10 = 320 wide and 2 * 100 + 10 =
    // 210 high. The fourth child opens the second row and takes the cell size instead of its own 1
    // x 1.
    ExpectVec(group->rect().size(), {320, 210});
    ExpectVec(TopLeft(group, children[1]), {110, 0});
    ExpectVec(TopLeft(group, children[3]), {0, 110});
    ExpectVec(children[3]->rect().size(), {100, 100});

    // Columns first from the lower-right corner.
    grid->SetStartCorner(GridLayoutGroup::Corner::LowerRight);
    grid->SetStartAxis(GridLayoutGroup::Axis::Vertical);
    grid->SetConstraint(GridLayoutGroup::Constraint::FixedRowCount);
    grid->SetConstraintCount(2);
    Layout(group);
    // Two rows now need two columns, so the fitter shrinks the width from 320 to 210. The first
    // child sits at the lower right, the second above it, and the third starts the next column to
    // the left, again at the bottom.
    ExpectVec(group->rect().size(), {210, 210});
    ExpectVec(TopLeft(group, children[0]), {110, 110});
    ExpectVec(TopLeft(group, children[1]), {110, 0});
    ExpectVec(TopLeft(group, children[2]), {0, 110});
}

TEST_F(LayoutTest, InactiveAndIgnoredChildrenAreSkippedAndDisabledGroupsFreeze) {
    RectTransform* group = Group({200, 200});
    auto* v = group->gameObject()->AddComponent<VerticalLayoutGroup>();
    v->SetChildControlHeight(false);
    v->SetChildForceExpandHeight(false);
    RectTransform* hidden = Child(group, {10, 40});
    RectTransform* ignored = Child(group, {10, 40});
    // The shown child is added last on purpose: each skipped child ahead of it would push it down
    // by 40 if it were counted.
    RectTransform* shown = Child(group, {10, 40});
    hidden->gameObject()->SetActive(false);
    ignored->gameObject()->AddComponent<LayoutElement>()->SetIgnoreLayout(true);
    Layout(group);
    ExpectVec(TopLeft(group, shown), {0, 0});

    v->SetEnabled(false);
    hidden->gameObject()->SetActive(true);
    // The reactivated child would now take the first place and move shown to 40, but the disabled
    // group must leave it where it was, even after a full update.
    Canvas::ForceUpdateCanvases();
    ExpectVec(TopLeft(group, shown), {0, 0});
}

TEST_F(LayoutTest, FitterSizesATextToItsPreferredSize) {
    RectTransform* rt = Group({10, 10});
    auto* text = rt->gameObject()->AddComponent<Text>();
    text->SetFontSize(30);
    text->SetText("Hello garden");
    auto* fitter = rt->gameObject()->AddComponent<ContentSizeFitter>();
    fitter->SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
    fitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    // There is no layout group here; the text on the same object supplies the sizes the fitter
    // reads.
    Layout(rt);
    // The lower bounds make sure the rectangle really grew from 10 x 10, as comparing it with
    // preferredWidth() alone would also pass if both were tiny.
    EXPECT_GT(rt->rect().width, 100.0f);
    EXPECT_NEAR(rt->rect().width, text->preferredWidth(), 0.01f);
    EXPECT_GT(rt->rect().height, 20.0f);

    fitter->SetVerticalFit(ContentSizeFitter::FitMode::MinSize);
    Layout(rt);
    // A text asks for no minimum height, so fitting to the minimum collapses the rectangle.
    EXPECT_FLOAT_EQ(rt->rect().height, 0.0f);
}

}  // namespace
