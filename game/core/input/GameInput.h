#pragma once
// The game's touch reader: whether the first finger went down, is held,
// moved or came up this frame, where it is and how far it has come, how
// long the press lasted, whether it is over the UI, the back key ("Cancel"),
// and per frame a trace of the press, a flick and a two-finger pinch. All
// game code reads touches here. One per scene, made on first use, so its
// readings start afresh in every scene.
//
// Most queries take a UI check: with it they answer false (or zero) while
// the finger is over a UI element. Presses ask the event system at the
// moment of the call; releases and movement use the answer taken late in
// the previous frame, as a lifted finger is over nothing any more.
//
// Press times are game-clock milliseconds; the press lasted from the frame
// it went down to the last frame it was seen held or released. A release
// after at most 500 ms is short; a flick needs a release before 500 ms and a
// swipe of at least a twentieth of the screen's width.
#include <cstdint>
#include <deque>
#include <string_view>
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/input/Touch.h"
#include "game/core/Arrow.h"
#include "game/core/Singleton.h"

namespace LocalApplication {

class GameInput : public Singleton<GameInput> {
public:
    static constexpr int TraceQueryCount = 20;
    static constexpr std::int64_t ShortPressMillis = 500;
    static constexpr float FlickAngle = 92.0f;

    // Presses: touch 0 (touch n) began this frame.
    static bool IsDown(bool check = false) { return IsDown(0, check); }
    static bool IsDown(int n, bool check);
    // The named button ("Cancel" is the back key) went down this frame; the
    // UI check is about touch 0.
    static bool IsDown(std::string_view name, bool check = false);
    static bool IsDown(const char* name, bool check = false) { return IsDown(std::string_view(name), check); }

    // Held: began, moved or stationary.
    static bool IsButton(bool check = false) { return IsButton(0, check); }
    static bool IsButton(int n, bool check = false);
    static bool IsButton(std::string_view name, bool check = false);
    static bool IsButton(const char* name, bool check = false) { return IsButton(std::string_view(name), check); }
    // Only while the press lasts at most shortPressTime and at least
    // longPressTime (ms; 0 or less: no bound).
    static bool IsButton(int n, std::int64_t shortPressTime, std::int64_t longPressTime, bool check = false);
    static bool IsButton(std::string_view name, std::int64_t shortPressTime, std::int64_t longPressTime,
                         bool check = false);

    // Releases: touch 0 (touch n) ended or was cancelled this frame.
    static bool IsUp(bool check = false) { return IsUp(0, check); }
    static bool IsUp(int n, bool check);
    static bool IsUp(std::string_view name, bool check = false);
    static bool IsUp(const char* name, bool check = false) { return IsUp(std::string_view(name), check); }
    static bool IsUp(int n, std::int64_t shortPressTime, std::int64_t longPressTime, bool check = false);
    static bool IsUp(std::string_view name, std::int64_t shortPressTime, std::int64_t longPressTime,
                     bool check = false);
    // A release after a press of at most 500 ms.
    static bool IsShortUp(bool check = false) { return IsShortUp(0, check); }
    static bool IsShortUp(int n, bool check);
    static bool IsShortUp(std::string_view name, bool check = false);
    static bool IsShortUp(const char* name, bool check = false) { return IsShortUp(std::string_view(name), check); }

    // Screen pixels; zero (or 0) for a touch that is not there.
    static engine::Vector2 GetPos(int n = 0);
    static float GetX(int n = 0) { return GetPos(n).x; }
    static float GetY(int n = 0) { return GetPos(n).y; }
    // This frame's movement.
    static engine::Vector2 GetDis(bool check = false) { return GetDis(0, check); }
    static engine::Vector2 GetDis(int n, bool check);
    static float GetDx(bool check = false) { return GetDis(check).x; }
    static float GetDy(bool check = false) { return GetDis(check).y; }
    static float GetDx(int n, bool check) { return GetDis(n, check).x; }
    static float GetDy(int n, bool check) { return GetDis(n, check).y; }
    // From where the touch went down to where it is.
    static float GetSwipeDistance(int n = 0);
    static float GetSwipeDistanceX(int n = 0);
    static float GetSwipeDistanceY(int n = 0);
    static int GetTouchCount();
    // A default touch for an index out of range.
    static engine::Touch GetTouch(int n);

    // The press's length.
    static float GetLastButtonTime();
    static std::int64_t GetLastButtonTimeMillis();

    // n below 0: any touch; else touch n is over a UI object now. Only the
    // first finger reaches the UI, so others are never over it.
    static bool IsPointerOverUI(int n = 0);
    static bool IsTouchPlatform() { return true; }

    // The first touch from start on in that phase; -1 when none. With the
    // UI check the press and hold searches give -1 while any touch is over
    // UI, the release search while the flag of the last frame says so.
    static int FindDown(int start = 0, bool check = false);
    static int FindButton(int start = 0, bool check = false);
    static int FindUp(int start = 0, std::int64_t shortPressTime = 0, std::int64_t longPressTime = 0,
                      bool check = false);

    // The trace of the current (or last) press, oldest first.
    static std::vector<engine::Vector2> GetPositionHistory();
    // The trace as world points of the main camera at depth z; empty
    // without a camera.
    static std::vector<engine::Vector3> GetWorldPositionHistory(float z = 1.0f);
    // Trace point (count - 1 - fromLast) minus trace point fromFirst, both
    // kept inside the trace, the later one first; zero for no trace.
    static engine::Vector2 GetTraceVector(int fromFirst = 0, int fromLast = 0);

    // This frame's flick: zero and Empty when there is none.
    static engine::Vector3 GetFlickVector();
    static Arrow GetFlickDirection();
    static bool IsFlickUp() { return GetFlickDirection() == Arrow::Up; }
    static bool IsFlickDown() { return GetFlickDirection() == Arrow::Down; }
    static bool IsFlickLeft() { return GetFlickDirection() == Arrow::Left; }
    static bool IsFlickRight() { return GetFlickDirection() == Arrow::Right; }
    // The last release: its flick, or zero and Unknown when it was none.
    static engine::Vector2 lastFlickVector();
    static Arrow lastFlickDirection();
    static bool IsLastFlickUp() { return lastFlickDirection() == Arrow::Up; }
    static bool IsLastFlickDown() { return lastFlickDirection() == Arrow::Down; }
    static bool IsLastFlickLeft() { return lastFlickDirection() == Arrow::Left; }
    static bool IsLastFlickRight() { return lastFlickDirection() == Arrow::Right; }
    static bool IsLastFlickUnknown() { return lastFlickDirection() == Arrow::Unknown; }
    // The last release that was a flick.
    static engine::Vector2 lastSuccessFlickVector();
    static Arrow lastSuccessFlickDirection();
    // The last flick back to zero and Empty.
    static void ClearLastFlick();
    // The shortest swipe that flicks: a twentieth of the screen's width.
    static float GetFlickDistance();

    // Two fingers down, the second one's start seen.
    static bool IsPinching();
    // The fingers' distance now minus at the second one's start.
    static float GetPinchMagnitude();
    static float GetLastPinchMagnitude();
    // The change of their distance in this frame.
    static float GetDeltaPinchMagnitude();

    // Touch 0 in the last frame in which a touch went down.
    static engine::Vector2 lastDownPos();

protected:
    void Update() override;
    void LateUpdate() override;

private:
    static std::int64_t NowMillis();
    static bool IsUpPhase(const engine::Touch& touch);
    static bool IsHeldPhase(const engine::Touch& touch);
    // The press fits the window (ms; 0 or less: no bound).
    static bool InPressWindow(std::int64_t shortPressTime, std::int64_t longPressTime);
    bool cachedOverUI() const { return overUI_; }
    std::int64_t PressMillis() const { return lastButtonTime_ - lastDownTime_; }
    engine::Vector2 TraceVector(int fromFirst, int fromLast) const;

    void AddTrace(engine::Vector2 position, float deltaTime);
    void UpdateHistory(const std::vector<engine::Touch>& touches);
    void UpdateFlick();
    void UpdatePinch(const std::vector<engine::Touch>& touches);

    engine::Vector2 lastDownPos_;
    std::deque<engine::Vector2> tracePositionQueue_;
    std::deque<float> traceTimeQueue_;
    engine::Vector3 flickVector_;
    Arrow flickDirection_ = Arrow::Empty;
    engine::Vector2 lastFlickVector_;
    Arrow lastFlickDirection_ = Arrow::Empty;
    engine::Vector2 lastSuccessFlickVector_;
    Arrow lastSuccessFlickDirection_ = Arrow::Empty;
    std::int64_t lastDownTime_ = 0;
    std::int64_t lastButtonTime_ = 0;
    bool overUI_ = false;
    bool isPinching_ = false;
    float distOnPinchStart_ = 0.0f;
    float pinchMagnitude_ = 0.0f;
    float lastPinchMagnitude_ = 0.0f;
    float deltaPinchMagnitude_ = 0.0f;
};

}  // namespace LocalApplication
