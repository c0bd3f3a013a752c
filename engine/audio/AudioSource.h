#pragma once
// A player of one clip: loop flag, volume, mute, play, pause and stop. Its
// playing state follows the frame clock (Time::unscaledTime), so it is the
// same with and without sound output; while the AudioDevice is open the
// mixer plays the clip alongside.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace engine {

class AudioSource : public Component {
public:
    const std::shared_ptr<AudioClip>& clip() const { return clip_; }
    // A new clip stops what was playing.
    void SetClip(std::shared_ptr<AudioClip> clip);
    bool loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    float volume() const { return volume_; }
    // Clamped to 0..1.
    void SetVolume(float volume);
    bool mute() const { return mute_; }
    void SetMute(bool mute);

    // From the start, or on from where a pause left it.
    void Play();
    void Pause();
    void Stop();
    bool isPlaying() const;
    bool isPaused() const { return paused_; }
    // Seconds into the clip.
    float time() const;

protected:
    void OnDestroy() override;

private:
    float Elapsed() const;
    void ApplyVolume() const;
    bool OwnsChannel() const;
    void ReleaseChannel();

    std::shared_ptr<AudioClip> clip_;
    bool loop_ = false;
    float volume_ = 1.0f;
    bool mute_ = false;
    bool started_ = false;
    bool paused_ = false;
    double startTime_ = 0.0;     // frame clock at the (virtual) start
    double pausedElapsed_ = 0.0;
    int channel_ = -1;
};

}  // namespace engine
