/*
 * Turns a start call and an end call into touch events. StartTouch resets the timer and launches
 * TouchLoop, which raises the update and long-press events frame by frame until isTouching_ falls
 * or touchNumber_ moves on. EndTouch stops that loop and decides whether the touch was a tap.
 */
#include "game/garden/stage/TouchTrigger.h"

#include "engine/async/DestroyCancellation.h"
#include "engine/async/FrameWaits.h"
#include "engine/core/Time.h"
#include "game/core/input/GameInput.h"

namespace LocalApplication {

engine::TimeSpan TouchTrigger::touchSpan() const { return engine::TimeSpan::FromSeconds(touchTimer_); }

void TouchTrigger::StartTouch() {
    startTouch.Invoke();
    touchTimer_ = 0.0f;
    isTouching_ = true;
    isLongTouch_ = false;
    TouchLoop(++touchNumber_).Forget();
}

void TouchTrigger::EndTouch() {
    isTouching_ = false;
    endTouch.Invoke();
    // Cleared only after endTouch, so its handlers can still tell a long press.
    isLongTouch_ = false;
    // The button must be up, so sliding off with the finger held does not tap.
    if (!GameInput::IsButton(true) && GameInput::GetSwipeDistance(0) < TapDistance &&
        GameInput::GetLastButtonTime() < ShortTouchSeconds) {
        shortTouch.Invoke();
    }
}

engine::Task<void> TouchTrigger::TouchLoop(std::uint64_t touch) {
    const engine::CancellationToken token = engine::GetCancellationTokenOnDestroy(this);
    while (isTouching_ && touch == touchNumber_) {
        updateTouch.Invoke();
        touchTimer_ += engine::Time::deltaTime();
        if (!isLongTouch_ && GameInput::GetSwipeDistance(0) < TapDistance && touchTimer_ > longTouchTime) {
            longTouch.Invoke();
            isLongTouch_ = true;
        }
        engine::Task<void> next = engine::NextFrame(engine::FramePhase::Update, token);
        co_await next;
    }
}

void TouchTrigger::OnDestroy() { isTouching_ = false; }

}  // namespace LocalApplication
