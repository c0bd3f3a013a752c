/*
 * Drives the static input readings with scripted fingers and a clock that moves only by the
 * milliseconds each step names, so time limits can be tested to the millisecond. Each Down, Move,
 * Up or Idle call runs one whole frame, and the checks after it read the state that frame left.
 * Release flags and the flick last for their frame alone, while the last flick and last pinch
 * outlive it. Readings can also leave out touches over the UI, which is tested with a button in
 * the scene.
 */
#include "game/core/input/GameInput.h"

#include <gtest/gtest.h>

#include <vector>

#include "TouchScene.h"

namespace LocalApplication {
namespace {

using engine::Vector2;

class GameInputTest : public inputtest::TouchScene {
protected:
    void SetUp() override {
        TouchScene::SetUp();
        // The base set-up resets the world, so the instance is fetched after it and before any
        // frame runs.
        GameInput::Instance();
    }
};

TEST_F(GameInputTest, AShortReleaseLastsAtMost500Milliseconds) {
    struct Case {
        int heldMs;
        bool shortUp;
    };
    // The release frame moves the clock by heldMs, so the hold lasts exactly that long; 500 still
    // counts as short and 501 does not.
    for (const Case c : {Case{0, true}, Case{499, true}, Case{500, true}, Case{501, false}, Case{1200, false}}) {
        SCOPED_TRACE(c.heldMs);
        Down({50, 50});
        EXPECT_TRUE(GameInput::IsDown());
        EXPECT_TRUE(GameInput::IsButton());
        EXPECT_FALSE(GameInput::IsUp());
        Up({50, 50}, 0, c.heldMs);
        EXPECT_TRUE(GameInput::IsUp());
        EXPECT_EQ(GameInput::IsShortUp(), c.shortUp);
        EXPECT_EQ(GameInput::GetLastButtonTimeMillis(), c.heldMs);
        EXPECT_FLOAT_EQ(GameInput::GetLastButtonTime(), c.heldMs / 1000.0f);
        // The window forms: at most 500, at least 501.
        EXPECT_EQ(GameInput::IsUp(0, 500, 0), c.shortUp);
        EXPECT_EQ(GameInput::IsUp(0, 0, 501), !c.shortUp);
        EXPECT_EQ(GameInput::FindUp(0, 500, 0), c.shortUp ? 0 : -1);
        Idle();
        EXPECT_FALSE(GameInput::IsUp());
    }
}

TEST_F(GameInputTest, AQuarterScreenSwipeFlicksOnlyWhenReleasedBefore500Milliseconds) {
    struct Case {
        const char* what;
        float dx, dy;
        int stepMs;  // each of the two steps: a move, then the release
        Arrow flick;
        Arrow last;
    };
    // Each swipe takes twice stepMs. Two steps of 250 make exactly 500, which is too late for a
    // flick although a 500 ms hold is still a short release.
    const Case cases[] = {
        // Up's 92 degrees take in the right angle, so a flick to the side
        // reads as up, as the direction rule of the flick bases has it.
        {"right within 0.4 s", 100, 0, 200, Arrow::Up, Arrow::Up},
        {"down within 0.4 s", 0, -100, 200, Arrow::Down, Arrow::Down},
        {"right after 0.6 s", 100, 0, 300, Arrow::Empty, Arrow::Unknown},
        {"right after exactly 0.5 s", 100, 0, 250, Arrow::Empty, Arrow::Unknown},
        {"too short a swipe", 19, 0, 100, Arrow::Empty, Arrow::Unknown},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameInput::ClearLastFlick();
        const Vector2 start{200, 200};
        const Vector2 end{200 + c.dx, 200 + c.dy};
        Down(start);
        Move((start + end) / 2.0f, 0, c.stepMs);
        Up(end, 0, c.stepMs);
        EXPECT_EQ(GameInput::GetFlickDirection(), c.flick);
        EXPECT_EQ(GameInput::lastFlickDirection(), c.last);
        if (c.flick == Arrow::Empty) {
            EXPECT_EQ(GameInput::GetFlickVector(), engine::Vector3::zero());
            EXPECT_EQ(GameInput::lastFlickVector(), Vector2::zero());
        } else {
            EXPECT_EQ(GameInput::GetFlickVector(), engine::Vector3(c.dx, c.dy, 0));
            EXPECT_EQ(GameInput::lastSuccessFlickVector(), Vector2(c.dx, c.dy));
            EXPECT_EQ(GameInput::lastSuccessFlickDirection(), c.flick);
        }
        // The release point joins the trace too: a swipe 100 to the right leaves x at 200, 250 and
        // 300.
        EXPECT_EQ(GameInput::GetPositionHistory(), (std::vector<Vector2>{start, (start + end) / 2.0f, end}));
        // The flick lasts its frame; the last flick stays until the next release.
        Idle();
        EXPECT_EQ(GameInput::GetFlickDirection(), Arrow::Empty);
        EXPECT_EQ(GameInput::lastFlickDirection(), c.last);
    }
    // A failed flick keeps the last successful one.
    EXPECT_EQ(GameInput::lastSuccessFlickDirection(), Arrow::Down);
    // The 19-pixel case above falls one short of this distance.
    EXPECT_FLOAT_EQ(GameInput::GetFlickDistance(), 20.0f);
}

TEST_F(GameInputTest, ATraceKeepsTheLast20PointsOfThePress) {
    Down({0, 0});
    for (int i = 1; i <= 30; ++i) Move({static_cast<float>(i), 0});
    const std::vector<Vector2> trace = GameInput::GetPositionHistory();
    // The press and 30 moves make 31 points; the oldest 11, x from 0 to 10, have dropped out.
    ASSERT_EQ(trace.size(), 20u);
    EXPECT_EQ(trace.front(), Vector2(11, 0));
    EXPECT_EQ(trace.back(), Vector2(30, 0));
    EXPECT_EQ(GameInput::GetTraceVector(0, 0), Vector2(19, 0));
    // Each offset trims points from one end: 19 - 5 - 2 = 12.
    EXPECT_EQ(GameInput::GetTraceVector(5, 2), Vector2(12, 0));
    // Offsets that cross are swapped, so the later point still comes first.
    EXPECT_EQ(GameInput::GetTraceVector(15, 15), Vector2(11, 0));
    // Measured from the press at x = 0, which the trace no longer holds.
    EXPECT_EQ(GameInput::GetSwipeDistance(), 30.0f);
    EXPECT_EQ(GameInput::GetDis(), Vector2(1, 0));
    // A new press starts a new trace.
    Up({30, 0});
    Down({5, 5});
    EXPECT_EQ(GameInput::GetPositionHistory(), std::vector<Vector2>{Vector2(5, 5)});
    EXPECT_EQ(GameInput::lastDownPos(), Vector2(5, 5));
}

TEST_F(GameInputTest, TwoFingersSpreadBy100PixelsPinch100) {
    Down({100, 200}, 0);
    EXPECT_FALSE(GameInput::IsPinching());
    Down({200, 200}, 1);
    EXPECT_TRUE(GameInput::IsPinching());
    // The 100 pixels between the fingers when the second lands become the baseline, so the pinch
    // starts at 0.
    EXPECT_FLOAT_EQ(GameInput::GetPinchMagnitude(), 0.0f);
    Move({250, 200}, 1);
    EXPECT_FLOAT_EQ(GameInput::GetPinchMagnitude(), 50.0f);
    EXPECT_FLOAT_EQ(GameInput::GetDeltaPinchMagnitude(), 50.0f);
    Move({300, 200}, 1);
    // The total is 200 - 100, counted from the baseline, while the delta is 200 - 150, counted
    // from the frame before.
    EXPECT_FLOAT_EQ(GameInput::GetPinchMagnitude(), 100.0f);
    EXPECT_FLOAT_EQ(GameInput::GetDeltaPinchMagnitude(), 50.0f);
    EXPECT_EQ(GameInput::GetTouchCount(), 2);
    EXPECT_EQ(GameInput::GetPos(1), Vector2(300, 200));
    EXPECT_EQ(GameInput::GetSwipeDistanceX(1), 100.0f);
    EXPECT_EQ(GameInput::FindButton(1), 1);
    Up({300, 200}, 1);
    // A lifted touch still reports its release in that frame; after the idle frame it is gone, and
    // the one finger left is no pinch.
    Idle();
    EXPECT_FALSE(GameInput::IsPinching());
    EXPECT_FLOAT_EQ(GameInput::GetPinchMagnitude(), 0.0f);
    EXPECT_FLOAT_EQ(GameInput::GetLastPinchMagnitude(), 100.0f);
    // Readings of a touch that is not there.
    EXPECT_EQ(GameInput::GetPos(1), Vector2::zero());
    EXPECT_FALSE(GameInput::IsButton(1));
    EXPECT_EQ(GameInput::GetSwipeDistance(3), 0.0f);
    // Finger 0 is still held, but its press belongs to an earlier frame.
    EXPECT_EQ(GameInput::FindDown(), -1);
}

TEST_F(GameInputTest, TheUiCheckAsksAboutPressesNowAndReleasesAsOfTheLastFrame) {
    int clicks = 0;
    MakeButton(0, 0, 100, 100, &clicks);
    Down({50, 50});
    EXPECT_TRUE(GameInput::IsDown(false));
    EXPECT_FALSE(GameInput::IsDown(true));  // over the button now
    EXPECT_FALSE(GameInput::IsButton(true));
    EXPECT_EQ(GameInput::FindDown(0, true), -1);
    EXPECT_TRUE(GameInput::IsPointerOverUI(0));
    EXPECT_TRUE(GameInput::IsPointerOverUI(-1));
    EXPECT_FALSE(GameInput::IsPointerOverUI(1));
    // Read in the release's Update: the lifted finger is over nothing now,
    // but the flag of the last frame says it was over the button.
    bool overNow = true, up = false, upOutsideUi = true, shortUpOutsideUi = true;
    duringUpdate = [&] {
        overNow = GameInput::IsPointerOverUI(0);
        up = GameInput::IsUp(false);
        upOutsideUi = GameInput::IsUp(true);
        shortUpOutsideUi = GameInput::IsShortUp(true);
    };
    Up({50, 50});
    // The hook captures locals by reference, so it is cleared before later frames run and before
    // those locals go out of scope.
    duringUpdate = nullptr;
    EXPECT_FALSE(overNow);
    EXPECT_TRUE(up);
    EXPECT_FALSE(upOutsideUi);
    EXPECT_FALSE(shortUpOutsideUi);
    EXPECT_EQ(clicks, 1);

    // Outside the UI both agree.
    Down({300, 300});
    EXPECT_TRUE(GameInput::IsDown(true));
    Move({310, 300});
    EXPECT_EQ(GameInput::GetDis(true), Vector2(10, 0));
    Up({310, 300});
    EXPECT_TRUE(GameInput::IsUp(true));
}

TEST_F(GameInputTest, TheBackKeyIsTheCancelButton) {
    BackKey();
    EXPECT_TRUE(GameInput::IsDown("Cancel", false));
    EXPECT_TRUE(GameInput::IsDown("Cancel"));
    EXPECT_FALSE(GameInput::IsDown("Submit", false));
    EXPECT_FALSE(GameInput::IsDown());  // no touch went down
    Idle();
    EXPECT_FALSE(GameInput::IsDown("Cancel", false));
    EXPECT_TRUE(GameInput::IsTouchPlatform());
}

}  // namespace
}  // namespace LocalApplication
