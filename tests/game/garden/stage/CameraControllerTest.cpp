/*
 * Checks how far the stage camera can pan and zoom, what it records for a later return, and how
 * the whole-stage view begins and ends. The tests set a stage width first, then move the view by
 * simulated drags and taps or by SetCameraPos, which returns the position after clamping. The pan
 * range depends on both stage width and current view size, so a zoom step changes it. Screen
 * distances are in pixels and camera results in world units.
 */
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "game/core/CameraUtil.h"
#include "game/core/ResourceManager.h"
#include "StageWorld.h"

namespace LocalApplication::stage_test {
namespace {

constexpr float kStart = StageSceneParts::kStartSize;

class CameraControllerTest : public StageWorld {
protected:
    Vector2 Centre() const { return {kWidth / 2.0f, kHeight / 2.0f}; }
};

TEST_F(CameraControllerTest, OnAStageNarrowerThanTheViewTheCameraStaysAtItsCentre) {
    CameraController* cc = BuildCamera();
    cc->SetGroundWidth(5.0f);
    EXPECT_FLOAT_EQ(cc->groundWidth(), cc->viewSize().x) << "the range is never narrower than the view";
    // The range has no room to move, so even a long drag must leave the camera exactly at its home
    // position.
    Drag(Centre(), {150.0f, 0.0f});
    EXPECT_FLOAT_EQ(cc->move().x, 0.0f);
    EXPECT_EQ(cc->transform()->position(), StageSceneParts::kCameraHome);
}

TEST_F(CameraControllerTest, TheViewFollowsTheFingerSideways) {
    CameraController* cc = BuildCamera();
    cc->SetGroundWidth(22.0f);
    Drag(Centre(), {-100.0f, 0.0f});
    // Dragging left shows what lies to the right, by about the finger's way.
    const float fingerWay = 100.0f * cc->viewSize().x / kWidth;
    EXPECT_NEAR(cc->move().x, fingerWay, fingerWay * 0.05f);
}

TEST_F(CameraControllerTest, TheViewMovesUpAndDownOnlyWhenZoomedIn) {
    struct Case {
        int step;
        float range;
    };
    // Step 0 allows no vertical movement at all; step 3 allows 0.5 times 1.15, or 0.575 of the
    // start size, each way. Asking for 100 is far beyond both, so the returned value is the limit
    // itself.
    for (const Case c : {Case{0, 0.0f}, Case{3, kStart * 0.5f * 1.15f}}) {
        SCOPED_TRACE(c.step);
        CameraController* cc = BuildCamera();
        cc->SetGroundWidth(22.0f);
        cc->ChangeZoom(c.step);
        EXPECT_NEAR(cc->SetCameraPos({0.0f, 100.0f}).y, c.range, 1e-4f);
        EXPECT_NEAR(cc->SetCameraPos({0.0f, -100.0f}).y, -c.range, 1e-4f);
        // Dragging the finger down moves the view up, as far as the range.
        cc->SetCameraPos({0.0f, 0.0f});
        Drag({kWidth / 2.0f, 650.0f}, {0.0f, -600.0f});
        EXPECT_NEAR(cc->move().y, c.range, 1e-4f);
        // Each round builds its own camera, so the old one is destroyed and a frame passes before
        // the next is made.
        engine::Object::Destroy(cc->gameObject());
        Frame();
    }
}

TEST_F(CameraControllerTest, FourZoomTapsComeBackToTheFirstStep) {
    TestStage* stage = BuildStage();
    auto* cc = CameraUtil::GetCameraComponent<CameraController>();
    ASSERT_NE(cc->zoomButton.get(), nullptr);
    const float sizes[] = {kStart * CameraController::x1_2, kStart * CameraController::x1_5,
                           kStart * CameraController::x2_0, kStart};
    // The steps after the taps are 1, 2, 3 and 0, and the sizes above are listed in that order,
    // ending with the start size.
    for (int tap = 0; tap < 4; ++tap) {
        Tap(cc->zoomButton->gameObject());
        EXPECT_EQ(cc->zoom(), (tap + 1) % 4);
        EXPECT_FLOAT_EQ(cc->size(), sizes[tap]);
        EXPECT_FALSE(cc->zoomButton->isOn()) << "each step switches the toggle off again";
        EXPECT_EQ(cc->MoveState().Zoom, cc->zoom());
    }
    // The icon is compared only if the sprite can be loaded, so the zoom checks still run without
    // it.
    if (ResourceManager::GetSprite("zoom_1")) {
        EXPECT_EQ(cc->zoomButton->gameObject()->GetComponent<engine::Image>()->sprite()->name(), "zoom_1");
    }
    EXPECT_EQ(stage->record.Zoom, 0) << "the scene remembers the last step";
}

// The same values are applied twice and only Changed differs, which proves that the flag alone
// decides. Without it, a blank record would move a new camera away from its home.
TEST_F(CameraControllerTest, ARecordThatNeverChangedRestoresNothing) {
    CameraController* cc = BuildCamera();
    cc->SetGroundWidth(22.0f);
    CameraMove fresh;
    fresh.Move = {3.0f, 0.0f};
    fresh.Zoom = 2;
    cc->SetMoveState(fresh);
    EXPECT_EQ(cc->zoom(), 0);
    EXPECT_EQ(cc->transform()->position(), StageSceneParts::kCameraHome);

    fresh.Changed = true;
    cc->SetMoveState(fresh);
    EXPECT_EQ(cc->zoom(), 2);
    EXPECT_FLOAT_EQ(cc->move().x, 3.0f);
}

TEST_F(CameraControllerTest, TheRecordHoldsThePanAsClampedAfterTheFramesMove) {
    CameraController* cc = BuildCamera();
    cc->SetGroundWidth(22.0f);
    // Far past the left end: the view stops at the stage's edge.
    Drag(Centre(), {2000.0f, 0.0f}, 4);
    // The left limit is half of what the stage has beyond the view: with a view 10 wide, a stage
    // of 22 would stop at -6.
    const float edge = -(22.0f - cc->viewSize().x) / 2.0f;
    EXPECT_NEAR(cc->move().x, edge, 1e-4f);
    EXPECT_TRUE(cc->MoveState().Changed);
    EXPECT_NEAR(cc->MoveState().Move.x, edge, 1e-4f) << "a return shows exactly this view";
}

TEST_F(CameraControllerTest, ZoomingInCannotPanPastAStageNarrowerThanTheFirstView) {
    CameraController* cc = BuildCamera();
    cc->SetGroundWidth(8.0f);
    cc->ChangeZoom(3);
    EXPECT_FLOAT_EQ(cc->groundWidth(), 8.0f);
    // The centre may go as far as half the stage less half the zoomed view. The width was set at
    // step 0, so the limit must be worked out again after the zoom.
    EXPECT_NEAR(cc->SetCameraPos({100.0f, 0.0f}).x, 4.0f - cc->viewSize().x / 2.0f, 1e-4f);
}

TEST_F(CameraControllerTest, TheWholeStageViewBarsANarrowStageAndEndsWhereItWas) {
    CameraController* cc = BuildCamera();
    cc->SetGroundWidth(6.0f);
    cc->SetOverall(530.0f);
    // Normal control is off while the whole stage is shown; EndOverall switches it on again.
    EXPECT_FALSE(cc->enabled());
    ASSERT_NE(cc->frame(), nullptr);
    EXPECT_EQ(cc->frame()->transform()->childCount(), 2);
    EXPECT_EQ(cc->frame()->transform()->GetSiblingIndex(), 0) << "under every other UI";
    // Each bar reaches from the screen's side to the stage's edge.
    for (int i = 0; i < 2; ++i) {
        EXPECT_GT(Rect(cc->frame()->transform()->GetChild(i)->gameObject())->sizeDelta().x, 0.0f);
    }
    const float overallSize = cc->size();
    EXPECT_GT(overallSize, kStart);

    cc->EndOverall();
    // The frame object goes away only once a frame has passed, so the null check has to wait for
    // it.
    Frame();
    EXPECT_TRUE(cc->enabled());
    EXPECT_EQ(cc->frame(), nullptr);
    EXPECT_FLOAT_EQ(cc->size(), kStart);
    EXPECT_FLOAT_EQ(cc->move().x, 0.0f);
}

TEST_F(CameraControllerTest, AShortWideWindowStillGivesTheWholeStageAFiniteSize) {
    CameraController* cc = BuildCamera();
    cc->SetGroundWidth(22.0f);
    // The window would reach above the top of the screen.
    cc->SetOverall(5000.0f);
    // The share of the screen used for the size stops at 0.1, so the view grows to ten times the
    // start size at most and never divides by zero or a negative share.
    EXPECT_FLOAT_EQ(cc->size(), kStart / 0.1f);
    cc->EndOverall();
}

}  // namespace
}  // namespace LocalApplication::stage_test
