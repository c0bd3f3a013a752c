#include "game/ui/builders/PressButton.h"

#include "engine/async/DestroyCancellation.h"
#include "engine/async/FrameWaits.h"
#include "engine/core/Time.h"

namespace LocalApplication {

void PressButton::SetAutoClick(int repeat) {
    repeat_ = repeat;
    autoClick = MakeCountDown();
}

void PressButton::SetAutoClick(int startCount, int repeat) {
    autoPressStartCount = startCount;
    SetAutoClick(repeat);
}

Timer PressButton::MakeCountDown() {
    // The timer lives in this component, so the callback never outlives it.
    return Timer::CreateCountDown(
        repeat_,
        [this] {
            isAutoClicked = true;
            onClick().Invoke();
        },
        true);
}

void PressButton::OnPointerDown(engine::PointerEventData& eventData) {
    engine::Button::OnPointerDown(eventData);
    press = true;
    const int pressNumber = ++pressNumber_;
    if (autoClick || pressAction || releaseAction) HoldAsync(pressNumber).Forget();
}

engine::Task<void> PressButton::HoldAsync(int pressNumber) {
    clickCount = 0;
    clickTime = 0.0f;
    isAutoClicked = false;
    // Each hold waits as long as the first for its first automatic click.
    if (autoClick) autoClick = MakeCountDown();
    const engine::CancellationToken token = engine::GetCancellationTokenOnDestroy(this);
    while (press && interactable() && pressNumber == pressNumber_) {
        if (autoClick && clickCount >= autoPressStartCount) autoClick->Update();
        if (pressAction) pressAction(clickCount, clickTime);
        co_await engine::NextFrame(engine::FramePhase::Update, token);
        clickTime += engine::Time::deltaTime();
        ++clickCount;
    }
}

void PressButton::OnPointerUp(engine::PointerEventData& eventData) {
    press = false;
    engine::Button::OnPointerUp(eventData);
    // Kept for this frame, so that the click of this very release is
    // swallowed after an automatic click.
    ClearAutoClickedAsync(pressNumber_).Forget();
}

engine::Task<void> PressButton::ClearAutoClickedAsync(int pressNumber) {
    co_await engine::NextFrame(engine::FramePhase::Update, engine::GetCancellationTokenOnDestroy(this));
    // A newer press keeps its own state.
    if (pressNumber == pressNumber_) isAutoClicked = false;
}

void PressButton::OnPointerClick(engine::PointerEventData& eventData) {
    if (isAutoClicked) return;
    engine::Button::OnPointerClick(eventData);
}

void PressButton::OnSubmit(engine::BaseEventData& eventData) {
    if (isAutoClicked) return;
    engine::Button::OnSubmit(eventData);
}

void PressButton::EndPress() {
    press = false;
    isAutoClicked = false;
}

void PressButton::OnPointerExit(engine::PointerEventData& eventData) {
    EndPress();
    if (releaseAction) releaseAction(clickCount, clickTime);
    engine::Button::OnPointerExit(eventData);
}

void PressButton::OnDisable() {
    EndPress();
    engine::Button::OnDisable();
}

}  // namespace LocalApplication
