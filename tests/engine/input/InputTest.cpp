/*
 * Feeds made-up platform frames into the input code and checks what a game would read from it. The
 * first tests call TouchTracker directly, turning press, move and release events into one phase
 * per finger and frame. The others go through RawInput::Set and a world frame to the Input
 * queries, as the running game does. Input and RawInput keep static state, so the fixture resets
 * both around each test, and within a test each frame builds on the ones before.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/TouchTracker.h"
#include "support/HeadlessWorld.h"

using namespace engine;
using Type = RawInput::PointerEventType;

namespace {

struct Step {
    std::vector<RawInput::PointerEvent> events;
    std::vector<int> held;  // fingers the platform still reports
};

RawInput::Frame FrameOf(const Step& s) {
    RawInput::Frame f;
    f.events = s.events;
    // The held pointers carry no real position. A held finger still reads as stationary, so the
    // tracker takes movement from the events and uses this list only to see who is still down.
    for (int finger : s.held) f.pointers.push_back({finger, 0, 0});
    return f;
}

// Phases of finger 0 over a sequence of frames (-1: no touch).
std::vector<int> Phases(const std::vector<Step>& steps) {
    TouchTracker tracker;
    std::vector<int> phases;
    for (const Step& s : steps) {
        tracker.Advance(FrameOf(s), 1.0f / 30.0f);
        // Stays -1 when finger 0 has no touch in this frame, which sets a finished touch apart
        // from every real phase.
        int phase = -1;
        for (const Touch& t : tracker.touches()) {
            if (t.fingerId == 0) phase = static_cast<int>(t.phase);
        }
        phases.push_back(phase);
    }
    return phases;
}

constexpr int B = static_cast<int>(TouchPhase::Began);
constexpr int M = static_cast<int>(TouchPhase::Moved);
constexpr int S = static_cast<int>(TouchPhase::Stationary);
constexpr int E = static_cast<int>(TouchPhase::Ended);
constexpr int C = static_cast<int>(TouchPhase::Canceled);

TEST(TouchTrackerTest, OnePhasePerFrame) {
    struct Case {
        const char* name;
        std::vector<Step> steps;
        std::vector<int> phases;
    };
    // When a frame brings more than one change, the later one waits for the next frame: press and
    // release together give Began, then Ended. Release and new press together give Ended, then
    // Began. A finger that leaves the held list without an Up event is Canceled.
    const std::vector<Case> cases = {
        {"press, hold, move, release",
         {{{{Type::Down, 0, 10, 10}}, {0}}, {{}, {0}}, {{{Type::Move, 0, 20, 10}}, {0}}, {{{Type::Up, 0, 20, 10}}, {}}, {{}, {}}},
         {B, S, M, E, -1}},
        {"press and release in one frame still shows both",
         {{{{Type::Down, 0, 10, 10}, {Type::Up, 0, 10, 10}}, {}}, {{}, {}}, {{}, {}}},
         {B, E, -1}},
        {"release and press again in one frame",
         {{{{Type::Down, 0, 10, 10}}, {0}}, {{{Type::Up, 0, 10, 10}, {Type::Down, 0, 50, 50}}, {0}}, {{}, {0}}},
         {B, E, B}},
        {"a move to the same place is stationary", {{{{Type::Down, 0, 10, 10}}, {0}}, {{{Type::Move, 0, 10, 10}}, {0}}}, {B, S}},
        {"lost without a release", {{{{Type::Down, 0, 10, 10}}, {0}}, {{}, {}}, {{}, {}}}, {B, C, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Phases(c.steps), c.phases);
    }
}

TEST(TouchTrackerTest, PositionsAndDeltas) {
    TouchTracker tracker;
    tracker.Advance(FrameOf({{{Type::Down, 1, 10, 10}, {Type::Down, 0, 5, 5}}, {0, 1}}), 0.1f);
    ASSERT_EQ(tracker.touches().size(), 2u);
    EXPECT_EQ(tracker.touches()[0].fingerId, 0);  // ordered by finger
    // A touch that has just begun has not moved, whatever its position.
    EXPECT_EQ(tracker.touches()[1].deltaPosition, Vector2::zero());
    tracker.Advance(FrameOf({{{Type::Move, 1, 14, 7}, {Type::Move, 1, 30, 40}}, {0, 1}}), 0.1f);
    // Finger 1 went from (10, 10) by way of (14, 7) to (30, 40) within one frame. Only the last
    // position counts, and the delta of (20, 30) is measured from the previous frame. The raw
    // position stays where the press began.
    const Touch& t = tracker.touches()[1];
    EXPECT_EQ(t.position, Vector2(30, 40));
    EXPECT_EQ(t.deltaPosition, Vector2(20, 30));
    EXPECT_EQ(t.rawPosition, Vector2(10, 10));
}

class InputTest : public testsupport::HeadlessWorld {
protected:
    void SetUp() override {
        HeadlessWorld::SetUp();
        ResetInput();
    }
    void TearDown() override {
        HeadlessWorld::TearDown();
        ResetInput();
    }
    static void ResetInput() {
        Input::Reset();
        RawInput::Set({});
    }
    // Set only stores the frame; the world step that follows makes Input read it.
    static void Run(RawInput::Frame f) {
        RawInput::Set(std::move(f));
        Frames();
    }
};

TEST_F(InputTest, FrameInputReachesTheQueries) {
    RawInput::Frame down;
    down.events = {{Type::Down, 0, 40, 50}};
    down.pointers = {{0, 40, 50}};
    down.backPressed = true;
    // The second entry is one character of three UTF-8 bytes. The entries are joined in order,
    // without a separator.
    down.text = {"a", "\xE3\x81\x82"};
    Run(down);
    EXPECT_EQ(Input::touchCount(), 1);
    // Finger 0 doubles as mouse button 0, so no mouse event is needed.
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetButtonDown("Cancel"));
    EXPECT_FALSE(Input::GetButtonDown("Submit"));
    EXPECT_EQ(Input::inputString(), "a\xE3\x81\x82");
    EXPECT_EQ(Input::GetTouch(5).fingerId, 0);  // out of range: a default touch

    // Neither the back flag nor the text is set again, so both must be gone after a single frame
    // while the button stays held.
    RawInput::Frame held;
    held.pointers = {{0, 40, 50}};
    Run(held);
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::inputString().empty());

    RawInput::Frame up;
    up.events = {{Type::Up, 0, 60, 50}};
    Run(up);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    // The position comes from the Up event itself, as the finger is no longer among the pointers.
    EXPECT_EQ(Input::mousePosition(), Vector3(60, 50, 0));
}

TEST_F(InputTest, KeysFollowTheFrameKeyEventsAndRepeatsCountAsDown) {
    using K = RawInput::KeyEventType;
    using Key = RawInput::Key;
    struct Step {
        std::vector<RawInput::KeyEvent> keys;
        bool back;
        KeyCode code;
        bool held, down, up;
    };
    // The rows run in order on one keyboard state, so a key stays held until its Up. The third
    // field of an event marks a repeat: Left counts as down again on a repeat, Escape does not.
    // Backspace pressed and released in one frame reports both down and up, but not held.
    const Step steps[] = {
        {{{K::Down, Key::Left}}, false, KeyCode::LeftArrow, true, true, false},
        {{}, false, KeyCode::LeftArrow, true, false, false},  // held without a repeat
        {{{K::Down, Key::Left, true}, {K::Down, Key::Left, true}}, false, KeyCode::LeftArrow, true, true, false},
        {{{K::Up, Key::Left}}, false, KeyCode::LeftArrow, false, false, true},
        {{{K::Down, Key::Backspace}, {K::Up, Key::Backspace}}, false, KeyCode::Backspace, false, true, true},
        // Back goes down once per press, also when only the platform says so.
        {{{K::Down, Key::Escape}}, true, KeyCode::Escape, true, true, false},
        {{{K::Down, Key::Escape, true}}, false, KeyCode::Escape, true, false, false},
        {{}, true, KeyCode::Escape, true, true, false},
        {{{K::Up, Key::Escape}}, false, KeyCode::Escape, false, false, true},
    };
    int i = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE(i++);
        RawInput::Frame f;
        f.keys = step.keys;
        f.backPressed = step.back;
        Run(f);
        EXPECT_EQ(Input::GetKey(step.code), step.held);
        EXPECT_EQ(Input::GetKeyDown(step.code), step.down);
        EXPECT_EQ(Input::GetKeyUp(step.code), step.up);
        // Cancel must follow Escape in every row, including the one where only the back flag is
        // set.
        EXPECT_EQ(Input::GetButtonDown("Cancel"), Input::GetKeyDown(KeyCode::Escape));
    }
}

TEST_F(InputTest, WheelGivesTheScrollDeltaAndMovesTheMouseOnlyWhileFingerZeroIsUp) {
    RawInput::Frame wheel;
    // The first two numbers are the scroll amounts and the last two the pointer's place.
    wheel.wheel = {0, -2, 30, 40};
    Run(wheel);
    EXPECT_EQ(Input::mouseScrollDelta(), Vector2(0, -2));
    EXPECT_EQ(Input::mousePosition(), Vector3(30, 40, 0));

    RawInput::Frame held;
    held.events = {{Type::Down, 0, 5, 6}};
    held.pointers = {{0, 5, 6}};
    // Scrolling still counts during a touch, but the wheel's (90, 90) is ignored and the mouse
    // stays with finger 0 at (5, 6).
    held.wheel = {1, 0, 90, 90};
    Run(held);
    EXPECT_EQ(Input::mouseScrollDelta(), Vector2(1, 0));
    EXPECT_EQ(Input::mousePosition(), Vector3(5, 6, 0));

    // The delta belongs to its own frame and drops to zero when no wheel input follows.
    Run({});
    EXPECT_EQ(Input::mouseScrollDelta(), Vector2::zero());
}

// A frame's input is read once per frame, also after the world was reset.
TEST_F(InputTest, KeepsUpdatingAfterAWorldReset) {
    RawInput::Frame down;
    down.events = {{Type::Down, 0, 1, 1}};
    down.pointers = {{0, 1, 1}};
    Run(down);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);

    World::Reset();
    Input::touchCount();  // a query re-installs the hook
    RawInput::Frame held;
    held.pointers = {{0, 1, 1}};
    Run(held);
    Run(held);
    ASSERT_EQ(Input::touchCount(), 1);
    // No new press was sent after the reset, so a phase beyond Began shows that frames are being
    // read again.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
}

}  // namespace
