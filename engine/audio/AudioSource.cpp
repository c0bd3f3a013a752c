/*
 * Runs playback as clock arithmetic, with the mixer as an optional follower. Play records a start
 * time, and Elapsed, isPlaying and time derive everything from it, or from the frozen value while
 * paused. Mixer calls on a channel held from earlier go through OwnsChannel, because a channel
 * number alone does not prove that this source still has it.
 */
#include "engine/audio/AudioSource.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Time.h"
#include "engine/device/Log.h"

namespace engine {
namespace {

// Which source last started each mixer channel, so a source never halts a
// channel that the mixer has since given to another.
std::array<const AudioSource*, AudioDevice::kChannels>& Owners() {
    static std::array<const AudioSource*, AudioDevice::kChannels> owners{};
    return owners;
}

}  // namespace

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    if (clip == clip_) return;
    // Must come before the swap, so the channel is halted while the old clip is still held.
    Stop();
    clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    // NaN would pass through clamp unchanged, so non-finite input becomes silence.
    volume_ = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
    ApplyVolume();
}

void AudioSource::SetMute(bool mute) {
    mute_ = mute;
    ApplyVolume();
}

float AudioSource::Elapsed() const {
    if (!started_) return 0.0f;
    if (paused_) return static_cast<float>(pausedElapsed_);
    return static_cast<float>(Time::unscaledTime() - startTime_);
}

bool AudioSource::isPlaying() const {
    if (!started_ || paused_ || !clip_) return false;
    return loop_ ? clip_->length() > 0.0f : Elapsed() < clip_->length();
}

float AudioSource::time() const {
    if (!clip_ || clip_->length() <= 0.0f) return 0.0f;
    const float elapsed = Elapsed();
    // A 3 s clip 7 s after its start reads 1 s when looping and 3 s when not.
    return loop_ ? std::fmod(elapsed, clip_->length()) : std::min(elapsed, clip_->length());
}

void AudioSource::Play() {
    if (!clip_) return;
    if (started_ && paused_ && (loop_ || pausedElapsed_ < clip_->length())) {
        paused_ = false;
        // Moves the start so that the pause does not count: paused at 2 s and resumed at clock 10,
        // the start becomes 8 and Elapsed continues from 2.
        startTime_ = Time::unscaledTime() - pausedElapsed_;
        if (OwnsChannel()) Mix_Resume(channel_);
        return;
    }
    Stop();
    started_ = true;
    paused_ = false;
    startTime_ = Time::unscaledTime();
    // Headless runs are silent; the log says what would be heard.
    Log::Info("audio: play ", clip_->name(), loop_ ? " (loop)" : "");
    if (Mix_Chunk* chunk = clip_->NativeChunk()) {
        const int channel = Mix_PlayChannel(-1, chunk, loop_ ? -1 : 0);
        // With no free channel the mixer returns -1; the source then still counts as playing, only
        // silently.
        if (channel >= 0 && channel < AudioDevice::kChannels) {
            channel_ = channel;
            Owners()[static_cast<std::size_t>(channel)] = this;
            // A mixer channel keeps the volume of its previous user until it is set again.
            ApplyVolume();
        }
    }
}

void AudioSource::Pause() {
    if (!isPlaying()) return;
    // Read before paused_ is set, since Elapsed then returns this stored field instead of the
    // clock.
    pausedElapsed_ = Elapsed();
    paused_ = true;
    if (OwnsChannel()) Mix_Pause(channel_);
}

void AudioSource::Stop() {
    started_ = false;
    paused_ = false;
    pausedElapsed_ = 0.0;
    ReleaseChannel();
}

bool AudioSource::OwnsChannel() const {
    return AudioDevice::IsOpen() && channel_ >= 0 && Owners()[static_cast<std::size_t>(channel_)] == this;
}

void AudioSource::ReleaseChannel() {
    if (OwnsChannel()) {
        Mix_HaltChannel(channel_);
        Owners()[static_cast<std::size_t>(channel_)] = nullptr;
    }
    channel_ = -1;
}

void AudioSource::ApplyVolume() const {
    if (!OwnsChannel()) return;
    // Scales to the mixer's integer range, where the maximum is 128: 0.5 gives 64.
    Mix_Volume(channel_, mute_ ? 0 : static_cast<int>(std::lround(volume_ * MIX_MAX_VOLUME)));
}

void AudioSource::OnDestroy() { ReleaseChannel(); }

}  // namespace engine
