#pragma once
// What makes a stage object touchable (with a collider beside it): the touch
// manager tells it when the first finger arrives on it and leaves it, and it
// turns that into five events: start, every frame of the touch, end, a short
// tap and a long press. Handlers go on the events in the object templates;
// they are never removed, they go with the object.
#include <cstdint>
#include <functional>

#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/device/TimeSpan.h"

namespace LocalApplication {

class TouchTrigger : public engine::Behaviour {
public:
    // A finger that moved this far from where it went down taps and presses
    // nothing.
    static constexpr float TapDistance = 30.0f;
    // A tap is a press shorter than this.
    static constexpr float ShortTouchSeconds = 0.3f;

    engine::Event<> shortTouch;
    engine::Event<> startTouch;
    // Every frame of the touch, the first time in the frame of its start.
    engine::Event<> updateTouch;
    engine::Event<> endTouch;
    // Once per touch, when the press has lasted longer than longTouchTime.
    engine::Event<> longTouch;
    float longTouchTime = 0.5f;

    void AddShortTouch(std::function<void()> action) { shortTouch.Add(std::move(action)); }
    void AddStartTouch(std::function<void()> action) { startTouch.Add(std::move(action)); }
    void AddUpdateTouch(std::function<void()> action) { updateTouch.Add(std::move(action)); }
    void AddEndTouch(std::function<void()> action) { endTouch.Add(std::move(action)); }
    void AddLongTouch(std::function<void()> action) { longTouch.Add(std::move(action)); }

    // Seconds since the touch started, summed from frame times.
    float touchTimer() const { return touchTimer_; }
    engine::TimeSpan touchSpan() const;
    bool isTouching() const { return isTouching_; }
    bool isLongTouch() const { return isLongTouch_; }

    // The touch manager's calls.
    void StartTouch();
    void EndTouch();

protected:
    void OnDestroy() override;

private:
    // One pass a frame while that touch lasts, the first at once. A touch
    // started again before the old loop woke ends the old loop by its
    // number, so each touch has one loop.
    engine::Task<void> TouchLoop(std::uint64_t touch);

    float touchTimer_ = 0.0f;
    bool isTouching_ = false;
    bool isLongTouch_ = false;
    std::uint64_t touchNumber_ = 0;
};

}  // namespace LocalApplication
