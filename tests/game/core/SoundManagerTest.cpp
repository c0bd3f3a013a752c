/*
 * Runs the sound manager on silent clips in a headless world and checks the handles, volumes and
 * pause states that result. Clips load once the bundle flag is on. Effects share eight channels,
 * music has one of its own, and a jingle (the Me calls) borrows an effect channel and pauses the
 * music meanwhile. Ends of clips and changed settings are noticed frame by frame, so the tests
 * advance frames before they look. A bare Sound is used to check fading.
 */
#include "game/core/SoundManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/core/World.h"
#include "engine/device/PlayerPrefs.h"
#include "game/core/Settings.h"
#include "game/core/SoundId.h"
#include "support/HeadlessWorld.h"
#include "support/SilentWav.h"

namespace LocalApplication::sound_manager_test {

// The length becomes a sample count at 8000 per second, so 0.1 s gives 800.
std::vector<std::uint8_t> Wav(float seconds) {
    return testsupport::SilentWav(static_cast<std::uint32_t>(seconds * 8000));
}

// se04_cancel is short (0.1 s); every other clip lasts 10 s.
constexpr std::string_view kShort = SoundId::se04_cancel;

// Gives the manager a clip source made of two functions: one tells whether the bundle is there,
// the other builds a clip by name. The first captures this fixture, so TearDown has to reset the
// source before the fixture is gone.
class SoundManagerTest : public testsupport::HeadlessWorld {
protected:
    void SetUp() override {
        HeadlessWorld::SetUp();
        engine::PlayerPrefs::SetStore(std::make_shared<engine::PreferenceFile>());
        Settings::Unload();
        SoundManager::SetClipSource({[this] { return bundleLoaded; },
                                     [](std::string_view name) {
                                         return engine::AudioClip::FromWav(std::string(name),
                                                                           Wav(name == kShort ? 0.1f : 10.0f));
                                     }});
        manager = SoundManager::Instance();
        manager->Init();
    }
    void TearDown() override {
        HeadlessWorld::TearDown();
        SoundManager::ResetClipSource();
        Settings::Unload();
        engine::PlayerPrefs::SetStore(nullptr);
    }
    // Switches the bundle on and gives the manager one frame to pick up the clips. A failing
    // ASSERT leaves just this helper, not the calling test.
    void Loaded() {
        bundleLoaded = true;
        Frames(1);
        ASSERT_TRUE(manager->isClipsLoaded());
    }

    bool bundleLoaded = false;
    SoundManager* manager = nullptr;
};

TEST_F(SoundManagerTest, ClipsArriveOnlyAfterTheSoundBundle) {
    // However long the bundle is missing, asking for a clip or an effect gives null and no error.
    Frames(3);
    EXPECT_EQ(manager->GetClip(SoundId::se01_sentaku), nullptr);
    EXPECT_EQ(manager->PlaySe(SoundId::se01_sentaku), nullptr);
    Loaded();
    for (std::string_view name : SoundId::all) EXPECT_NE(manager->GetClip(name), nullptr) << name;
    EXPECT_EQ(manager->GetClip("nothing"), nullptr);
}

TEST_F(SoundManagerTest, SameEffectInOneFrameMergesAndTheHigherVolumeWins) {
    Loaded();
    Sound* first = manager->PlaySe(SoundId::se01_sentaku, 0.5f);
    ASSERT_NE(first, nullptr);
    // Within a frame a repeated effect returns the Sound already started and keeps the larger
    // volume: 0.5 then 0.8 gives 0.8, and the later 0.3 does not lower it.
    EXPECT_EQ(manager->PlaySe(SoundId::se01_sentaku, 0.8f), first);
    EXPECT_FLOAT_EQ(first->volume(), 0.8f);
    EXPECT_EQ(manager->PlaySe(SoundId::se01_sentaku, 0.3f), first);
    EXPECT_FLOAT_EQ(first->volume(), 0.8f);
    // Merging ends with the frame. The same effect now takes a second channel while the first
    // plays on, and FindSeSound returns the earlier of the two.
    Frames(1);
    Sound* second = manager->PlaySe(SoundId::se01_sentaku);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_TRUE(manager->IsPlayingSe(first));
    EXPECT_TRUE(manager->IsPlayingSe(second));
    EXPECT_EQ(manager->FindSeSound(SoundId::se01_sentaku), first);
}

TEST_F(SoundManagerTest, NinthEffectIsDroppedAndAnEndedChannelIsReused) {
    Loaded();
    std::vector<Sound*> sounds;
    // The names differ, so nothing merges although all start in one frame: seven long effects and
    // the short one fill the eight channels.
    for (int i = 0; i < 7; ++i) sounds.push_back(manager->PlaySe(SoundId::all[19 + i]));
    sounds.push_back(manager->PlaySe(kShort));
    for (Sound* s : sounds) ASSERT_NE(s, nullptr);
    EXPECT_EQ(manager->PlaySe(SoundId::se13_cut), nullptr);
    EXPECT_EQ(manager->FindSeSound(SoundId::se13_cut), nullptr);
    // A frame lasts a thirtieth of a second, so four frames are about 0.13 s, longer than the 0.1
    // s clip.
    Frames(4);  // the short clip has ended
    EXPECT_FALSE(manager->IsPlayingSe(sounds.back()));
    // A different effect gets the same pointer back. A Sound stands for a channel, not for one
    // playback, so a handle kept after its clip has ended may later describe another sound.
    EXPECT_EQ(manager->PlaySe(SoundId::se13_cut), sounds.back());
    EXPECT_FALSE(manager->IsPlayingSe(nullptr));
}

TEST_F(SoundManagerTest, VolumeSettingsReachPlayingSoundsAndMusicIsQuieter) {
    Loaded();
    engine::AudioSource* music = nullptr;
    Sound* bgm = manager->PlayBgm(SoundId::bgm_main);
    ASSERT_NE(bgm, nullptr);
    manager->PlaySe(SoundId::se02_page);
    Frames(1);
    // PlayBgm hands out a Sound and not its AudioSource, so the source is found by the clip it
    // holds.
    for (auto* source : manager->gameObject()->GetComponents<engine::AudioSource>()) {
        if (source->clip() == manager->GetClip(SoundId::bgm_main)) music = source;
    }
    ASSERT_NE(music, nullptr);
    // Both volume settings default to 0.5. The effect plays at just that, while the music comes
    // out at 0.4, four fifths of its setting.
    EXPECT_FLOAT_EQ(music->volume(), 0.4f);
    EXPECT_FLOAT_EQ(manager->FindSePort(SoundId::se02_page)->volume(), 0.5f);
    Settings::SetSeVolume(1.0f);
    Frames(1);
    EXPECT_FLOAT_EQ(manager->FindSePort(SoundId::se02_page)->volume(), 1.0f);

    // The same music again neither restarts it nor resets its volume.
    bgm->SetVolume(0.5f);
    // Moves the music on from its beginning, so that a restart would show in the position.
    Frames(3);
    const float position = music->time();
    EXPECT_EQ(manager->PlayBgm(SoundId::bgm_main), bgm);
    EXPECT_FLOAT_EQ(bgm->volume(), 0.5f);
    EXPECT_FLOAT_EQ(music->time(), position);
}

TEST_F(SoundManagerTest, SinglePortEffectRestartsOnlyEveryIntervalFrames) {
    Loaded();
    std::vector<int> restarts;
    // Asks on each of 25 frames. The 10 s clip is still playing all along, so the restarts at 0,
    // 10 and 20 come from the interval and not from the clip's end.
    for (int frame = 0; frame < 25; ++frame) {
        if (manager->PlaySinglePortSe(SoundId::se17_walk, 10) != nullptr) restarts.push_back(frame);
        Frames(1);
    }
    EXPECT_EQ(restarts, (std::vector<int>{0, 10, 20}));
    // A negative interval lifts the limit: this is frame 25, just five after the last restart, and
    // the effect still plays.
    EXPECT_NE(manager->PlaySinglePortSe(SoundId::se17_walk, -1), nullptr);
}

TEST_F(SoundManagerTest, JinglePausesTheMusicAndResumesItWhenDoneOrWhenItCannotStart) {
    Loaded();
    manager->PlayBgm(SoundId::bgm_main);
    Sound* jingle = manager->PlayMe(kShort);
    ASSERT_NE(jingle, nullptr);
    // The music pauses within the PlayMe call, before any frame has passed.
    EXPECT_FALSE(manager->IsBgmPlaying());
    // A second jingle is refused while one is playing, and the first goes on undisturbed.
    EXPECT_EQ(manager->PlayMe(SoundId::se05_buy), nullptr);
    EXPECT_TRUE(manager->IsPlayingSe(jingle));
    Frames(5);
    EXPECT_FALSE(manager->IsMePlaying());
    EXPECT_TRUE(manager->IsBgmPlaying());

    // No clip: the music must not stay paused.
    EXPECT_EQ(manager->PlayMe("missing"), nullptr);
    EXPECT_TRUE(manager->IsBgmPlaying());
}

// The manager has to tell the pause it made for a jingle from one the caller asked for, and may
// undo just its own. This is checked for a missing clip, for a lack of free channels and for a
// jingle that plays to its end.
TEST_F(SoundManagerTest, MusicPausedOnPurposeStaysPausedThroughAJingle) {
    Loaded();
    manager->PlayBgm(SoundId::bgm_main);
    manager->PauseBgm();
    // No clip, then all eight channels busy: the jingle cannot start.
    EXPECT_EQ(manager->PlayMe("missing"), nullptr);
    EXPECT_FALSE(manager->IsBgmPlaying());
    for (int i = 0; i < SoundManager::numberOfSeChannels; ++i) ASSERT_NE(manager->PlaySe(SoundId::all[19 + i]), nullptr);
    EXPECT_EQ(manager->PlayMe(kShort), nullptr);
    EXPECT_FALSE(manager->IsBgmPlaying());

    // Frees the eight channels, so that this time the jingle can start.
    manager->StopSe();
    ASSERT_NE(manager->PlayMe(kShort), nullptr);
    Frames(5);
    EXPECT_FALSE(manager->IsMePlaying());
    EXPECT_FALSE(manager->IsBgmPlaying());
}

TEST_F(SoundManagerTest, AJingleStartedRightAfterAStoppedOneStillResumesTheMusic) {
    Loaded();
    manager->PlayBgm(SoundId::bgm_main);
    ASSERT_NE(manager->PlayMe(SoundId::se05_buy), nullptr);
    manager->StopMe();
    // Starts before a frame has passed since StopMe. If the second jingle took the silent music
    // for a deliberate pause, nothing would resume it afterwards.
    ASSERT_NE(manager->PlayMe(kShort), nullptr);
    Frames(1);
    EXPECT_FALSE(manager->IsBgmPlaying());  // the second jingle still plays
    Frames(4);
    EXPECT_FALSE(manager->IsMePlaying());
    EXPECT_TRUE(manager->IsBgmPlaying());
}

TEST_F(SoundManagerTest, ReusedChannelDoesNotReportTheOldJinglesEnd) {
    Loaded();
    manager->PlayBgm(SoundId::bgm_main);
    Sound* jingle = manager->PlayMe(kShort);
    ASSERT_NE(jingle, nullptr);
    manager->StopSe();  // forgets the jingle; its channel is free at once
    Sound* effect = manager->PlaySe(SoundId::se06_popup);
    ASSERT_EQ(effect, jingle);  // same channel, same handle
    // Pauses the music on purpose, so that a late end report from the old jingle would show up as
    // music playing again.
    manager->PauseBgm();
    Frames(2);
    EXPECT_FALSE(manager->IsBgmPlaying());  // no stale callback resumed it
}

// Start-up calls Init once, with or without a sound output; a second call
// (a restarted start-up) adds no channels.
TEST_F(SoundManagerTest, InitIsSafeWithAndWithoutTheAudioDevice) {
    // The fixture has already called Init, so this is the second call. Eight effect channels and
    // one for music make nine sources, not eighteen.
    manager->Init();
    EXPECT_EQ(manager->gameObject()->GetComponents<engine::AudioSource>().size(),
              static_cast<std::size_t>(SoundManager::numberOfSeChannels + 1));
    Loaded();
    // Plays a short effect together with music and expects the effect to end within five frames.
    // The same run before and after the device is opened shows that clip time advances either way.
    const auto plays = [this](std::string_view music) {
        Sound* effect = manager->PlaySe(kShort);
        ASSERT_NE(effect, nullptr);
        ASSERT_NE(manager->PlayBgm(music), nullptr);
        Frames(1);
        EXPECT_TRUE(manager->IsBgmPlaying());
        Frames(4);
        EXPECT_FALSE(manager->IsPlayingSe(effect));
    };
    plays(SoundId::bgm_main);
    // The dummy driver of the tests gives a device; a machine without one
    // leaves it closed, and the sources keep time all the same.
    engine::AudioDevice::Open();
    plays(SoundId::bgm_shop);
    // Sources and clips go before the device closes.
    engine::World::Reset();
    engine::AudioDevice::Close();
}

using SoundFadeTest = testsupport::HeadlessWorld;

TEST_F(SoundFadeTest, FadeMovesTheVolumeEachFrameAndEndsExactlyOnTarget) {
    Sound sound;
    sound.Init();
    sound.SetVolume(0.0f);
    sound.SetFadeSpeed(3.0f);  // 0.1 per frame
    // The volume goes 0.1, 0.2 and would then reach 0.3; the last step is cut at the target, so it
    // ends on 0.25 and the fade is over well within five frames.
    sound.Fadein(0.25f);
    EXPECT_TRUE(sound.fading());
    Frames(5);
    EXPECT_FALSE(sound.fading());
    EXPECT_FLOAT_EQ(sound.volume(), 0.25f);

    sound.Fadeout(0.0f);
    Frames();
    sound.SetVolume(0.9f);  // a volume from outside ends the fade
    EXPECT_FALSE(sound.fading());
    Frames(3);
    EXPECT_FLOAT_EQ(sound.volume(), 0.9f);
}

}  // namespace LocalApplication::sound_manager_test
