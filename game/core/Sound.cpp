/*
 * Steps a channel's own volume toward a target once per frame and fires the end-of-play callback.
 * A running fade holds cancelSource; starting another, setting the volume, Init and destruction
 * all go through StopFade first, so two fades never write currentVolume against each other.
 */
#include "game/core/Sound.h"

#include <algorithm>

#include "engine/async/FrameWaits.h"
#include "engine/core/Time.h"

namespace LocalApplication {

Sound::~Sound() { StopFade(); }

void Sound::SetVolume(float value) {
    StopFade();
    currentVolume = std::clamp(value, 0.0f, 1.0f);
}

void Sound::Init() {
    StopFade();
    currentVolume = 1.0f;
    fading_ = false;
    fadeSpeed_ = 1.0f;
    frame_ = 0;
    didOnFinish = false;
    OnFinish = nullptr;
}

void Sound::StopFade() {
    if (!fading_ && !cancelSource) return;
    fading_ = false;
    // The source goes first, so the flow that the cancellation ends finds no
    // fade of its own to clear.
    auto source = std::move(cancelSource);
    if (source) source->Cancel();
}

void Sound::Fadein(float target) { FadeinAsync(target).Forget(); }
void Sound::Fadeout(float target) { FadeoutAsync(target).Forget(); }
engine::Task<void> Sound::FadeinAsync(float target) { return FadeAsync(target, true); }
engine::Task<void> Sound::FadeoutAsync(float target) { return FadeAsync(target, false); }

engine::Task<void> Sound::FadeAsync(float target, bool fadeIn) {
    StopFade();
    target = std::clamp(target, 0.0f, 1.0f);
    fading_ = true;
    cancelSource = std::make_unique<engine::CancellationTokenSource>();
    const engine::CancellationToken token = cancelSource->Token();
    // At speed 1 and 0.02 s per frame, a fade from 0 to 0.5 takes about 25 frames. A target
    // already passed skips the loop, and the volume is set to it at once.
    while (fadeIn ? currentVolume < target : currentVolume > target) {
        const float step = fadeSpeed_ * engine::Time::unscaledDeltaTime();
        currentVolume = std::clamp(fadeIn ? currentVolume + step : currentVolume - step, 0.0f, 1.0f);
        co_await engine::NextFrame(engine::FramePhase::Update, token);
    }
    currentVolume = target;
    fading_ = false;
    cancelSource.reset();
}

void Sound::InvokeOnFinish() {
    if (didOnFinish) return;
    // Set before the call and even without a callback, so a callback assigned after the end does
    // not fire.
    didOnFinish = true;
    if (OnFinish) OnFinish();
}

}  // namespace LocalApplication
