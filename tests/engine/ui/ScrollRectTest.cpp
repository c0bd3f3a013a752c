#include <gtest/gtest.h>

#include <cmath>

#include "PointerScene.h"
#include "engine/core/PlayerLoop.h"
#include "engine/platform/RawInput.h"
#include "engine/ui/Button.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/ScrollRect.h"

using namespace engine;
using uitest::PointerScene;

namespace {

// A 200 x 200 vertical view at the screen centre over 200 x 1000 of content
// whose top starts at the view's top.
class ScrollRectTest : public ::testing::Test {
protected:
    ScrollRectTest() {
        Image* view = scene_.Box("view", {200, 200}, {200, 200});
        scroll_ = view->gameObject()->AddComponent<ScrollRect>();
        content_ = uitest::UiScene::Rect(view->transform(), "content", {0.5f, 1.0f}, {0, 0}, {200, 1000}, {0.5f, 1.0f});
        content_->gameObject()->AddComponent<Image>()->SetRaycastTarget(false);
        scroll_->SetContent(content_);
        scroll_->SetHorizontal(false);
        scroll_->onValueChanged().Add([this](Vector2) { ++changes_; });
        scene_.Idle();
    }
    float y() const { return content_->anchoredPosition().y; }

    int changes_ = 0;  // outlives the scene, whose teardown may still report
    PointerScene scene_;
    ScrollRect* scroll_;
    RectTransform* content_;
};

TEST_F(ScrollRectTest, DragPastTheThresholdScrollsAndAButtonUnderItIsNotClicked) {
    int clicks = 0;
    Image* cell = scene_.Box("cell", {200, 200}, {100, 50}, content_);
    cell->gameObject()->AddComponent<Button>()->onClick().Add([&] { ++clicks; });
    scene_.Down({200, 200});
    scene_.Move({200, 205});
    EXPECT_FLOAT_EQ(y(), 0.0f);  // below the threshold
    scene_.Move({200, 260});  // the drag begins here
    scene_.Move({200, 300});
    EXPECT_FLOAT_EQ(y(), 40.0f);
    scene_.Up({200, 300});
    EXPECT_EQ(clicks, 0);
    EXPECT_GT(changes_, 0);
}

TEST_F(ScrollRectTest, InertiaCarriesOnAndDecays) {
    scene_.Down({200, 150});
    for (int i = 1; i <= 4; ++i) scene_.Move({200, 150.0f + 20.0f * i});
    scene_.Up({200, 230});
    const float released = y();
    const float v0 = scroll_->velocity().y;
    EXPECT_GT(v0, 100.0f);
    scene_.Idle(5);
    EXPECT_GT(y(), released);
    const float v5 = scroll_->velocity().y;
    EXPECT_LT(v5, v0);
    EXPECT_GT(v5, 0.0f);
    scene_.Idle(200);
    EXPECT_EQ(scroll_->velocity().y, 0.0f);
    // The velocity can also be set and read by code.
    scroll_->SetVelocity({0, -300});
    scene_.Idle();
    EXPECT_LT(scroll_->velocity().y, 0.0f);
}

TEST_F(ScrollRectTest, ElasticEdgeGivesWayWhileDraggedAndSpringsBack) {
    scene_.Down({200, 250});
    scene_.Move({200, 200});
    scene_.Move({200, 150});  // pulls the content 100 down past its top
    const float pulled = y();
    EXPECT_LT(pulled, 0.0f);
    EXPECT_GT(pulled, -100.0f);  // rubber band: less than the finger moved
    scene_.Up({200, 150});
    scene_.Idle(30);
    EXPECT_NEAR(y(), 0.0f, 0.5f);
}

TEST_F(ScrollRectTest, ClampedContentStopsAtItsEdges) {
    scroll_->SetMovementType(ScrollRect::MovementType::Clamped);
    scene_.Down({200, 250});
    scene_.Move({200, 200});
    scene_.Move({200, 150});
    EXPECT_FLOAT_EQ(y(), 0.0f);
    scene_.Up({200, 150});
    scroll_->SetVerticalNormalizedPosition(0.0f);  // the bottom end
    EXPECT_NEAR(y(), 800.0f, 0.01f);
    EXPECT_NEAR(scroll_->verticalNormalizedPosition(), 0.0f, 1e-4f);
}

TEST_F(ScrollRectTest, WheelOverTheViewScrollsItAndElsewhereDoesNot) {
    scene_.Box("cell", {200, 200}, {100, 50}, content_);  // the wheel finds the view up from it
    scroll_->SetScrollSensitivity(10.0f);
    const auto wheel = [](float turns, Vector2 at) {
        RawInput::Frame f;
        f.wheel = {0, turns, at.x, at.y};
        f.screenWidth = f.screenHeight = 400;
        RawInput::Set(std::move(f));
        PlayerLoop::RunFrame(1.0 / 30.0);
    };
    wheel(-3, {200, 200});  // towards the user: further down the content
    EXPECT_FLOAT_EQ(y(), 30.0f);
    wheel(1, {200, 200});
    EXPECT_FLOAT_EQ(y(), 20.0f);
    wheel(-3, {50, 50});
    EXPECT_FLOAT_EQ(y(), 20.0f);

    // While the mouse is down the wheel goes where it is pressed.
    scene_.Down({200, 200});
    wheel(-1, {50, 50});
    EXPECT_FLOAT_EQ(y(), 30.0f);
    scene_.Up({200, 200});
}

TEST_F(ScrollRectTest, ScrollbarFollowsAndHidesWhenTheContentFits) {
    Image* track = scene_.Box("track", {320, 200}, {20, 200});
    Scrollbar* bar = track->gameObject()->AddComponent<Scrollbar>();
    bar->SetDirection(Scrollbar::Direction::BottomToTop);
    RectTransform* handle = scene_.Box("handle", {320, 200}, {0, 0}, track->transform())->rectTransform();
    bar->SetHandleRect(handle);
    scroll_->SetVerticalScrollbar(bar);
    scroll_->SetVerticalScrollbarVisibility(ScrollRect::ScrollbarVisibility::AutoHide);
    scene_.Idle();
    EXPECT_NEAR(bar->size(), 0.2f, 1e-4f);
    EXPECT_NEAR(bar->value(), 1.0f, 1e-4f);
    EXPECT_TRUE(track->gameObject()->activeSelf());

    bar->SetValue(0.0f);  // the scrollbar moves the content
    EXPECT_NEAR(y(), 800.0f, 0.01f);

    content_->SetSizeDelta({200, 150});
    scene_.Idle();
    EXPECT_FALSE(track->gameObject()->activeSelf());
}

}  // namespace
