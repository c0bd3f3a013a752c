/*
 * Pairs audio sources with reusable Sound handles and keeps both in step. Init adds the sources
 * and starts LoadAsync, which fills the clip list once the bundle is ready; until then plays by
 * name return null. The play methods set up a source and its handle, and Update then carries
 * handle volumes to the sources and reports ended sounds through OnFinish. Handles belong to their
 * channels, so a pointer kept by a caller may later describe a different sound.
 */
#include "game/core/SoundManager.h"

#include "engine/assets/TextAsset.h"
#include "engine/async/DestroyCancellation.h"
#include "engine/async/WaitUntil.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/core/AssetBundleList.h"
#include "game/core/Settings.h"
#include "game/core/SoundId.h"

namespace LocalApplication {
namespace {

SoundManager::ClipSource BundleClipSource() {
    return {
        [] { return AssetBundleList::IsLoaded(AssetBundleId::Sound); },
        [](std::string_view name) -> SoundManager::Clip {
            const std::string key(name);
            if (auto clip = AssetBundleList::GetAsset<engine::AudioClip>(AssetBundleId::Sound, key)) return clip;
            // A bundle without an audio decoder keeps the clip's file bytes.
            const auto bytes = AssetBundleList::GetAsset<engine::TextAsset>(AssetBundleId::Sound, key);
            return bytes ? engine::AudioClip::FromWav(key, bytes->bytes()) : nullptr;
        },
    };
}

}  // namespace

// Built on first use, so a replacement can be installed before the manager exists.
SoundManager::ClipSource& SoundManager::CurrentClipSource() {
    static ClipSource source = BundleClipSource();
    return source;
}

void SoundManager::SetClipSource(ClipSource source) { CurrentClipSource() = std::move(source); }
void SoundManager::ResetClipSource() { CurrentClipSource() = BundleClipSource(); }

void SoundManager::Awake() {
    Persistent = true;
    Singleton<SoundManager>::Awake();
}

void SoundManager::Init() {
    // The music source doubles as the mark that Init has run.
    if (bgmSource) return;
    auto* object = gameObject();
    bgmSource = object->AddComponent<engine::AudioSource>();
    bgmSource->SetLoop(true);
    bgmSound_ = std::make_unique<Sound>();
    for (int i = 0; i < numberOfSeChannels; ++i) {
        // Each Sound has its own heap object, so the pointers handed out stay valid when the
        // vector grows.
        seSounds.push_back({std::make_unique<Sound>(), engine::Ref<engine::AudioSource>(object->AddComponent<engine::AudioSource>())});
    }
    LoadAsync().Forget();
}

engine::Task<void> SoundManager::LoadAsync() {
    // Ends the wait when the manager is destroyed, so the flow does not go on to write into a dead
    // object.
    const auto token = engine::GetCancellationTokenOnDestroy(this);
    // A copy: a source installed after this point does not affect the load under way.
    const ClipSource source = CurrentClipSource();
    // Named before the await: GCC 12 destroys a capturing temporary of a
    // co_await expression twice.
    const std::function<bool()> loadedNow = [source] { return source.isLoaded && source.isLoaded(); };
    engine::Task<void> loading = engine::WaitUntil(loadedNow, engine::FramePhase::Update, token);
    co_await loading;
    std::vector<Clip> loaded;
    loaded.reserve(SoundId::all.size());
    // Failed loads stay as null entries. The list is published only when complete, so
    // isClipsLoaded never reports a partial one.
    for (std::string_view name : SoundId::all) loaded.push_back(source.load ? source.load(name) : nullptr);
    clips = std::move(loaded);
}

SoundManager::Clip SoundManager::GetClip(std::string_view name) const {
    if (!clips) return nullptr;
    for (const auto& clip : *clips) {
        if (clip && clip->name() == name) return clip;
    }
    return nullptr;
}

void SoundManager::Update() {
    if (bgmSource) {
        if (!bgmSource->isPlaying()) {
            // Reached on every frame the source is silent; the handle's own flag limits the
            // callback to one call.
            bgmSound_->InvokeOnFinish();
        } else if (!bgmSource->mute()) {
            // With a setting of 0.5 and a handle at 1, the source gets 0.5 × 1 × 0.8 = 0.4.
            bgmSource->SetVolume(Settings::BgmVolume() * bgmSound_->volume() * bgmVolumeRate);
        }
    }
    for (auto& channel : seSounds) {
        if (!channel.source) continue;
        if (!channel.source->isPlaying()) {
            channel.sound->InvokeOnFinish();
        } else if (!channel.source->mute()) {
            channel.source->SetVolume(Settings::SeVolume() * channel.sound->volume());
        }
    }
}

Sound* SoundManager::PlayBgm(std::string_view name, bool isLoop) { return PlayBgm(GetClip(name), isLoop); }

Sound* SoundManager::PlayBgm(const Clip& clip, bool isLoop) {
    if (!clip || !bgmSource) return nullptr;
    // Asking for the current clip again neither restarts it nor resets its handle, so a running
    // fade goes on.
    if (bgmSource->clip() == clip) return bgmSound_.get();
    bgmSource->Stop();
    bgmSource->SetClip(clip);
    bgmSource->SetLoop(isLoop);
    bgmSource->Play();
    // Init zeroes the frame, so it has to come before SetFrame.
    bgmSound_->Init();
    bgmSound_->SetFrame(engine::Time::frameCount());
    return bgmSound_.get();
}

void SoundManager::StopBgm() {
    if (!bgmSource) return;
    bgmSource->Stop();
    // Without this, PlayBgm would take the same clip for the current one and not start it again.
    bgmSource->SetClip(nullptr);
}

void SoundManager::PauseBgm() {
    // A pause asked for on purpose outlasts any jingle.
    bgmPausedForMe = false;
    if (bgmSource && bgmSource->isPlaying()) bgmSource->Pause();
}

void SoundManager::ResumeBgm() {
    bgmPausedForMe = false;
    if (bgmSource && !bgmSource->isPlaying()) bgmSource->Play();
}

bool SoundManager::IsBgmPlaying() const { return bgmSource && bgmSource->isPlaying(); }

SoundManager::Clip SoundManager::currentBgm() const { return IsBgmPlaying() ? bgmSource->clip() : nullptr; }

void SoundManager::PauseSound() {
    PauseBgm();
    for (auto& channel : seSounds) {
        // Effects are muted, not paused: they run on and can still end and fire OnFinish. Update
        // leaves the volume of muted sources alone.
        if (channel.source) channel.source->SetMute(true);
    }
}

void SoundManager::ResumeSound() {
    ResumeBgm();
    for (auto& channel : seSounds) {
        if (channel.source) channel.source->SetMute(false);
    }
}

Sound* SoundManager::PlaySe(const Clip& clip, float volume, bool isLoop) {
    if (!clip) return nullptr;
    const std::int64_t frame = engine::Time::frameCount();
    for (auto& channel : seSounds) {
        // Requests for one clip within a frame share a channel, and the louder one wins: 0.4 then
        // 0.7 gives one copy at 0.7. A first request without a volume starts at 1, so a following
        // 0.7 changes nothing.
        if (channel.source && channel.source->clip() == clip && channel.sound->frame() == frame) {
            if (volume > 0.0f && volume > channel.sound->volume()) channel.sound->SetVolume(volume);
            return channel.sound.get();
        }
    }
    // Takes the first idle channel. With all eight busy the new effect is dropped and no running
    // one is cut off.
    for (auto& channel : seSounds) {
        if (!channel.source || channel.source->isPlaying()) continue;
        channel.sound->Init();
        channel.source->SetClip(clip);
        channel.source->SetLoop(isLoop);
        channel.source->Play();
        channel.sound->SetFrame(frame);
        if (volume > 0.0f) channel.sound->SetVolume(volume);
        return channel.sound.get();
    }
    return nullptr;
}

Sound* SoundManager::PlaySinglePortSe(const Clip& clip, float volume, int interval) {
    if (!clip) return nullptr;
    const SeChannel* channel = ChannelPlaying(clip);
    if (channel == nullptr) return PlaySe(clip, 0.0f, false);
    // An interval of -1 lets the running copy play on; other values count frames since its last
    // start. Started at frame 100 with interval 10, calls up to frame 109 return null and frame
    // 110 restarts it.
    if (interval == -1) return channel->sound.get();
    const std::int64_t frame = engine::Time::frameCount();
    if (frame < channel->sound->frame() + interval) return nullptr;
    // Restarts without Init, so the handle keeps its OnFinish and, unless a volume is given, its
    // volume.
    channel->source->Stop();
    channel->source->Play();
    channel->sound->SetFrame(frame);
    if (volume > 0.0f) channel->sound->SetVolume(volume);
    return channel->sound.get();
}

Sound* SoundManager::PlaySeLoop(std::string_view name, float volume) {
    const Clip clip = GetClip(name);
    if (!clip) return nullptr;
    const SeChannel* channel = ChannelPlaying(clip);
    if (channel == nullptr) return volume > 0.0f ? PlaySe(clip, volume, true) : nullptr;
    const std::int64_t frame = engine::Time::frameCount();
    // The loudest request of a frame wins: on a loop started earlier, 0.3, 0.6 and 0.5 in one
    // frame leave the source at 0.6.
    if (!(channel->sound->frame() == frame && volume < channel->source->volume())) {
        // Until the next per-frame step puts setting × handle volume back.
        channel->source->SetVolume(volume);
        channel->sound->SetFrame(frame);
    }
    return channel->sound.get();
}

// Compares addresses only, so the music's handle or an unknown pointer gives null and StopSe
// ignores it.
const SoundManager::SeChannel* SoundManager::ChannelOf(const Sound* sound) const {
    if (sound == nullptr) return nullptr;
    for (const auto& channel : seSounds) {
        if (channel.sound.get() == sound) return &channel;
    }
    return nullptr;
}

const SoundManager::SeChannel* SoundManager::ChannelPlaying(const Clip& clip) const {
    if (!clip) return nullptr;
    for (const auto& channel : seSounds) {
        if (channel.source && channel.source->isPlaying() && channel.source->clip() == clip) return &channel;
    }
    return nullptr;
}

bool SoundManager::IsPlayingSe(const Sound* sound) const {
    const SeChannel* channel = ChannelOf(sound);
    return channel != nullptr && channel->source && channel->source->isPlaying();
}

Sound* SoundManager::FindSeSound(const Clip& clip) const {
    const SeChannel* channel = ChannelPlaying(clip);
    return channel != nullptr ? channel->sound.get() : nullptr;
}

engine::AudioSource* SoundManager::FindSePort(const Clip& clip) const {
    const SeChannel* channel = ChannelPlaying(clip);
    return channel != nullptr ? channel->source.get() : nullptr;
}

void SoundManager::StopSe(const Sound* sound) {
    const SeChannel* channel = ChannelOf(sound);
    if (channel == nullptr || !channel->source) return;
    channel->source->Stop();
    // Clearing the clip keeps a PlaySe in the same frame from joining this stopped channel instead
    // of starting a new copy.
    channel->source->SetClip(nullptr);
}

void SoundManager::StopSe() {
    for (auto& channel : seSounds) {
        if (!channel.source) continue;
        channel.source->Stop();
        channel.source->SetClip(nullptr);
    }
    me = nullptr;
}

Sound* SoundManager::PlayMe(const Clip& clip) {
    if (me != nullptr) return nullptr;
    // Only music that was playing is paused for the jingle, and only that is
    // resumed afterwards; music paused on purpose stays paused.
    const bool pausing = IsBgmPlaying();
    if (pausing) {
        bgmSource->Pause();
        bgmPausedForMe = true;
    }
    Sound* sound = PlaySe(clip, 0.0f, false);
    if (sound == nullptr) {
        // Nothing to wait for: the music this call paused must not stay
        // paused.
        if (pausing) ResumeBgm();
        return nullptr;
    }
    me = sound;
    // Assigned after PlaySe because the Init in there drops the callback.
    sound->OnFinish = [this, sound] {
        // A jingle started after this one was stopped keeps the music paused.
        if (me != nullptr && me != sound) return;
        if (bgmPausedForMe) ResumeBgm();
        me = nullptr;
    };
    return sound;
}

// Does not resume the music itself: bgmPausedForMe stays set, and the stopped channel's OnFinish
// resumes it from the next Update. If another jingle starts first, the music waits for that one to
// end.
void SoundManager::StopMe() {
    if (me == nullptr) return;
    StopSe(me);
    me = nullptr;
}

}  // namespace LocalApplication
