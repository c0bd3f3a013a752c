#pragma once
// Plays the music and the sound effects: one looping music channel and eight
// effect channels on the manager's own object, the 31 clips of SoundId from
// the sound bundle, one copy per effect and frame, jingles that pause the
// music, end-of-play callbacks, and the player's volume settings applied to
// whatever plays, every frame. Persistent for the whole run.
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "game/core/Singleton.h"
#include "game/core/Sound.h"

namespace LocalApplication {

class SoundManager : public Singleton<SoundManager> {
public:
    using Clip = std::shared_ptr<engine::AudioClip>;
    static constexpr int numberOfSeChannels = 8;
    // Music plays this much quieter than effects at the same setting.
    static constexpr float bgmVolumeRate = 0.8f;

    // Once at start-up, with or without a sound device (headless runs keep
    // time silently); later calls do nothing.
    void Init();
    // The first loaded clip of that name; null until the clips are loaded.
    Clip GetClip(std::string_view name) const;
    bool isClipsLoaded() const { return clips.has_value(); }

    Sound* PlayBgm(std::string_view name, bool isLoop = true);
    Sound* PlayBgm(const Clip& clip, bool isLoop = true);
    void StopBgm();
    // A pause on purpose: the end of a jingle does not resume it.
    void PauseBgm();
    void ResumeBgm();
    bool IsBgmPlaying() const;
    Clip currentBgm() const;
    Sound* bgmSound() const { return bgmSound_.get(); }
    void PauseSound();
    void ResumeSound();

    // A volume of 0 or less leaves the handle's volume as it is.
    Sound* PlaySe(std::string_view name, bool isLoop = false) { return PlaySe(GetClip(name), 0.0f, isLoop); }
    Sound* PlaySe(std::string_view name, float volume, bool isLoop = false) {
        return PlaySe(GetClip(name), volume, isLoop);
    }
    Sound* PlaySe(const Clip& clip, bool isLoop = false) { return PlaySe(clip, 0.0f, isLoop); }
    Sound* PlaySe(const Clip& clip, float volume, bool isLoop = false);
    Sound* PlaySinglePortSe(std::string_view name, int interval) {
        return PlaySinglePortSe(GetClip(name), 0.0f, interval);
    }
    Sound* PlaySinglePortSe(std::string_view name, float volume, int interval) {
        return PlaySinglePortSe(GetClip(name), volume, interval);
    }
    Sound* PlaySinglePortSe(const Clip& clip, int interval) { return PlaySinglePortSe(clip, 0.0f, interval); }
    Sound* PlaySinglePortSe(const Clip& clip, float volume, int interval);
    Sound* PlaySeLoop(std::string_view name, float volume);
    bool IsPlayingSe(const Sound* sound) const;
    Sound* FindSeSound(std::string_view name) const { return FindSeSound(GetClip(name)); }
    Sound* FindSeSound(const Clip& clip) const;
    engine::AudioSource* FindSePort(std::string_view name) const { return FindSePort(GetClip(name)); }
    engine::AudioSource* FindSePort(const Clip& clip) const;
    void StopSe(const Sound* sound);
    void StopSe();

    // Pauses the music that plays and resumes it once the jingle has ended
    // (or could not start); null while a jingle is registered.
    Sound* PlayMe(std::string_view name) { return PlayMe(GetClip(name)); }
    Sound* PlayMe(const Clip& clip);
    void StopMe();
    bool IsMePlaying() const { return me != nullptr; }

    // Where the clips come from once the sound bundle has loaded; the
    // default reads AssetBundleList. Tests put their own clips in.
    struct ClipSource {
        std::function<bool()> isLoaded;
        std::function<Clip(std::string_view name)> load;
    };
    static void SetClipSource(ClipSource source);
    static void ResetClipSource();

protected:
    void Awake() override;
    void Update() override;

private:
    struct SeChannel {
        std::unique_ptr<Sound> sound;
        engine::Ref<engine::AudioSource> source;
    };

    engine::Task<void> LoadAsync();
    const SeChannel* ChannelOf(const Sound* sound) const;
    const SeChannel* ChannelPlaying(const Clip& clip) const;
    static ClipSource& CurrentClipSource();

    std::optional<std::vector<Clip>> clips;
    engine::Ref<engine::AudioSource> bgmSource;
    std::unique_ptr<Sound> bgmSound_;
    std::vector<SeChannel> seSounds;
    Sound* me = nullptr;
    // The music is paused because a jingle paused it (not on purpose).
    bool bgmPausedForMe = false;
};

}  // namespace LocalApplication
