#pragma once
// The game's button: the engine's button plus holding. While it is held
// (and interactable) it counts the frames and seconds of the press, calls
// pressAction once a frame with them, and, with an automatic click set,
// clicks by itself: from autoPressStartCount frames on, a count-down of
// `repeat` steps fires a click on every (repeat + 1)-th frame. At 30 frames
// a second, (10, 5) gives the first automatic click at 0.5 s, then one
// every 0.2 s. The count-down starts afresh with each press, so every hold
// waits as long as the first.
//
// The click that lifting the finger produces is swallowed only when an
// automatic click fired during that press; a press that ends before its
// first automatic click still clicks once. releaseAction gets the counts
// whenever the pointer leaves the button, which also happens at every lift.
#include <functional>
#include <optional>

#include "engine/async/Task.h"
#include "engine/ui/Button.h"
#include "game/core/Timer.h"

namespace LocalApplication {

class PressButton : public engine::Button {
public:
    using HoldAction = std::function<void(int count, float seconds)>;

    // Frames held before automatic clicks start.
    int autoPressStartCount = 0;
    // Frames and seconds (summed frame times) the current or last press has
    // lasted.
    int clickCount = 0;
    float clickTime = 0.0f;
    bool press = false;
    // The count-down of the automatic clicks; none without them.
    std::optional<Timer> autoClick;
    // An automatic click fired in this press: its release click is dropped.
    bool isAutoClicked = false;
    HoldAction pressAction;
    HoldAction releaseAction;

    void SetAutoClick(int repeat);
    void SetAutoClick(int startCount, int repeat);

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override;
    void OnPointerClick(engine::PointerEventData& eventData) override;
    void OnSubmit(engine::BaseEventData& eventData) override;

protected:
    void OnDisable() override;

private:
    Timer MakeCountDown();
    engine::Task<void> HoldAsync(int pressNumber);
    engine::Task<void> ClearAutoClickedAsync(int pressNumber);
    void EndPress();

    int repeat_ = -1;
    // Tells the flows of an old press from the current one.
    int pressNumber_ = 0;
};

}  // namespace LocalApplication
