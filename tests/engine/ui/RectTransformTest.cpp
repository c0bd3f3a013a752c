/*
 * Checks the layout arithmetic of RectTransform: tests set anchors, pivot, anchored position and
 * size, then compare the resulting rectangle, offsets, local position and world corners with
 * numbers worked out by hand. The fixture gives each test a fresh 400 x 300 parent centred on the
 * origin, so its edges lie at x -200 and 200, y -150 and 150. No frame is run between a setter and
 * the reads after it, so results must be right at once, for nested children too.
 */
#include <gtest/gtest.h>

#include "UiScene.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "support/HeadlessWorld.h"

using namespace engine;

namespace {

class RectTransformTest : public testsupport::HeadlessWorld {
protected:
    void SetUp() override {
        // The base world is set up first, because the next line already creates an object in it.
        HeadlessWorld::SetUp();
        // The unchecked cast holds because the object is created with a RectTransform as its
        // transform; Child() relies on the same.
        parent_ = static_cast<RectTransform*>(GameObject::Create<RectTransform>("parent")->transform());
        parent_->SetSizeDelta({400, 300});  // rect (-200, -150, 400, 300)
    }

    RectTransform* Child() {
        return static_cast<RectTransform*>(GameObject::Create<RectTransform>("child", parent_)->transform());
    }

    RectTransform* parent_ = nullptr;
};

// Compares x and y only: world corners and positions passed in as Vector3 lose their z here. A
// failure is reported at these lines, not at the caller's.
void ExpectVec(Vector2 actual, Vector2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

TEST_F(RectTransformTest, LayoutValuesGiveRectLocalPositionAndOffsets) {
    struct Case {
        const char* name;
        Vector2 anchorMin, anchorMax, pivot, anchored, sizeDelta;
        Rect rect;
        Vector2 local, offsetMin, offsetMax;
    };
    // Worked for "top strip": the anchors span the parent's top edge, a box 400 wide and 0 high at
    // y 150. Adding sizeDelta (-20, 40) gives 380 x 40, and pivot (0.5, 1) puts the rect at (-190,
    // -40). The anchored position lowers the pivot from (0, 150) to (0, 140). offsetMin is
    // anchored - pivot * sizeDelta = (10, -50); offsetMax is anchored + (1 - pivot) * sizeDelta =
    // (-10, -10).
    const Case cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 20}, {100, 50},
         {-50, -25, 100, 50}, {10, 20}, {-40, -5}, {60, 45}},
        {"stretched, zero offsets", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0},
         {-200, -150, 400, 300}, {0, 0}, {0, 0}, {0, 0}},
        {"lower-left corner", {0, 0}, {0, 0}, {0, 0}, {5, 5}, {10, 10},
         {0, 0, 10, 10}, {-195, -145}, {5, 5}, {15, 15}},
        {"upper-right corner", {1, 1}, {1, 1}, {1, 1}, {-5, -5}, {20, 10},
         {-20, -10, 20, 10}, {195, 145}, {-25, -15}, {-5, -5}},
        {"top strip", {0, 1}, {1, 1}, {0.5f, 1}, {0, -10}, {-20, 40},
         {-190, -40, 380, 40}, {0, 140}, {10, -50}, {-10, -10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new child for each case, so no value carries over from the one before.
        RectTransform* rt = Child();
        rt->SetAnchorMin(c.anchorMin);
        rt->SetAnchorMax(c.anchorMax);
        rt->SetPivot(c.pivot);
        rt->SetSizeDelta(c.sizeDelta);
        rt->SetAnchoredPosition(c.anchored);
        Rect r = rt->rect();
        ExpectVec(r.position(), c.rect.position());
        ExpectVec(r.size(), c.rect.size());
        ExpectVec(rt->localPosition(), c.local);
        ExpectVec(rt->anchoredPosition(), c.anchored);
        ExpectVec(rt->offsetMin(), c.offsetMin);
        ExpectVec(rt->offsetMax(), c.offsetMax);
    }
}

TEST_F(RectTransformTest, OffsetsThenSizeLeaveTheSizeAroundThePivot) {
    RectTransform* rt = Child();
    rt->SetOffsetMin({10, 40});
    // Here the minimum y (40) lies above the maximum (20), so sizeDelta is (20, -20) until the
    // size is set. The negative height has to survive for both offsets to read back unchanged.
    rt->SetOffsetMax({30, 20});
    ExpectVec(rt->offsetMin(), {10, 40});
    ExpectVec(rt->offsetMax(), {30, 20});
    rt->SetSizeDelta({100, 100});
    // The offsets put the pivot at (20, 30); the size spreads around it.
    ExpectVec(rt->anchoredPosition(), {20, 30});
    ExpectVec(rt->offsetMin(), {-30, -20});
    ExpectVec(rt->offsetMax(), {70, 80});
}

TEST_F(RectTransformTest, ChildrenFollowWhenTheParentResizes) {
    RectTransform* fill = Child();
    fill->SetAnchorMin({0, 0});
    fill->SetAnchorMax({1, 1});
    fill->SetSizeDelta({0, 0});
    // A grandchild of the resized parent: the change has to pass through the stretched fill to
    // reach it.
    RectTransform* corner = uitest::UiScene::Rect(fill, "corner", {1, 1}, {-10, -10}, {20, 20});
    RectTransform* centre = uitest::UiScene::Rect(parent_, "centre", {0.5f, 0.5f}, {5, 5}, {20, 20});

    parent_->SetSizeDelta({800, 600});

    ExpectVec(fill->rect().size(), {800, 600});
    Vector3 corners[4];
    fill->GetWorldCorners(corners);
    ExpectVec(corners[0], {-400, -300});
    ExpectVec(corners[2], {400, 300});
    ExpectVec(corner->anchoredPosition(), {-10, -10});
    // The fill's upper-right corner is now (400, 300) from its centre, and the anchored (-10, -10)
    // is added to that.
    ExpectVec(corner->localPosition(), {390, 290});
    ExpectVec(centre->anchoredPosition(), {5, 5});
}

TEST_F(RectTransformTest, PivotAndAnchorChangesKeepAnchoredPositionAndSize) {
    RectTransform* rt = uitest::UiScene::Rect(parent_, "r", {0.5f, 0.5f}, {10, 0}, {100, 40});
    // The anchored position stays while the rectangle moves: it covered x -40 to 60 around the
    // pivot and now runs from 10 to 110.
    rt->SetPivot({0, 0});
    ExpectVec(rt->anchoredPosition(), {10, 0});
    ExpectVec(rt->rect().position(), {0, 0});
    rt->SetAnchorMin({0, 0});
    ExpectVec(rt->sizeDelta(), {100, 40});
    ExpectVec(rt->anchoredPosition(), {10, 0});
    // Anchor box now spans half the parent: the rectangle grew with it.
    ExpectVec(rt->rect().size(), {300, 190});
}

TEST_F(RectTransformTest, SizeAndInsetHelpers) {
    RectTransform* rt = Child();
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({1, 1});
    rt->SetSizeDelta({0, 0});
    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 100);
    EXPECT_FLOAT_EQ(rt->rect().width, 100);
    // The anchors span 400, so a width of 100 needs a sizeDelta of 100 - 400.
    EXPECT_FLOAT_EQ(rt->sizeDelta().x, -300);

    // Each call sets one axis: Top places y from 140 down to 90, and Left places x from -180 to
    // -120 without disturbing it.
    rt->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 10, 50);
    rt->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Left, 20, 60);
    Vector3 corners[4];
    rt->GetWorldCorners(corners);
    ExpectVec(corners[1], {-180, 140});  // upper-left: 20 in from the left, 10 down from the top
    ExpectVec(corners[3], {-120, 90});

    // Replaces the horizontal placement made by the Left call: the right edge is now 200 - 5 =
    // 195.
    rt->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Right, 5, 30);
    rt->GetWorldCorners(corners);
    EXPECT_FLOAT_EQ(corners[2].x, 195);
}

TEST_F(RectTransformTest, WorldCornersFollowParentPlacement) {
    parent_->SetLocalPosition({100, 50, 0});
    parent_->SetLocalScale({2, 2, 1});
    RectTransform* rt = uitest::UiScene::Rect(parent_, "r", {0, 0}, {0, 0}, {10, 20}, {0, 0});
    Vector3 corners[4];
    rt->GetWorldCorners(corners);
    // The parent's lower-left corner (-200, -150) is doubled by the scale and then shifted by
    // (100, 50). The 10 x 20 child covers 20 x 40 in the world, which gives the upper-right corner
    // below.
    ExpectVec(corners[0], {100 - 400, 50 - 300});
    ExpectVec(corners[2], {100 - 380, 50 - 260});
}

TEST_F(RectTransformTest, ReparentingKeepsTheWorldPlacement) {
    RectTransform* other = uitest::UiScene::Rect(parent_, "other", {0, 0}, {0, 0}, {100, 100}, {0, 0});
    RectTransform* rt = uitest::UiScene::Rect(parent_, "r", {0.5f, 0.5f}, {30, 40}, {10, 10});
    Vector3 before = rt->position();
    rt->SetParent(other, true);
    ExpectVec(rt->position(), before);
    // other's lower-left corner is at (-200, -150); its centre anchor at (-150, -100).
    ExpectVec(rt->anchoredPosition(), {180, 140});
}

}  // namespace
