#pragma once
// The handle of one sound channel, reused for every sound the channel plays:
// the sound's own volume (multiplied with the player's setting when applied),
// the frame it started in, fades, and the end-of-play callback.
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/async/CancellationTokenSource.h"
#include "engine/async/Task.h"

namespace LocalApplication {

class Sound {
public:
    Sound() = default;
    ~Sound();
    Sound(const Sound&) = delete;
    Sound& operator=(const Sound&) = delete;

    float volume() const { return currentVolume; }
    // Stops a running fade; clamped to 0..1.
    void SetVolume(float value);
    float fadeSpeed() const { return fadeSpeed_; }
    // Volume change per second while fading.
    void SetFadeSpeed(float value) { fadeSpeed_ = value; }
    std::int64_t frame() const { return frame_; }
    void SetFrame(std::int64_t value) { frame_ = value; }
    bool fading() const { return fading_; }

    // Called once when the channel is found not playing.
    std::function<void()> OnFinish;

    // Ready for a new sound on the channel: fade stopped, volume 1, speed 1,
    // frame 0. The previous sound's OnFinish is dropped too, so it never
    // fires for the next one.
    void Init();
    void StopFade();
    // Targets are taken within 0..1, where the volume can reach them.
    void Fadein(float target);
    void Fadeout(float target);
    engine::Task<void> FadeinAsync(float target);
    engine::Task<void> FadeoutAsync(float target);
    void InvokeOnFinish();

private:
    engine::Task<void> FadeAsync(float target, bool fadeIn);

    float currentVolume = 0.0f;
    float fadeSpeed_ = 0.0f;
    std::int64_t frame_ = 0;
    bool fading_ = false;
    bool didOnFinish = false;
    std::unique_ptr<engine::CancellationTokenSource> cancelSource;
};

}  // namespace LocalApplication
