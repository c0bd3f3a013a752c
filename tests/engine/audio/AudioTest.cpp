/*
 * Loads clips from WAV bytes made in memory and plays them through an AudioSource in a world
 * without a sound device. Playback follows the frames run by the test, so pausing, ending and
 * looping can be checked without waiting or hearing.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "support/HeadlessWorld.h"
#include "support/SilentWav.h"

namespace engine {
namespace {

// The rate is fixed at 10000 Hz, so 5000 samples last 0.5 s.
std::vector<std::uint8_t> Wav(std::uint32_t samples, std::uint16_t format = 1, std::uint16_t bits = 16) {
    return testsupport::SilentWav(samples, 10000, format, bits);
}

TEST(AudioClipTest, ReadsPcmWavAndRefusesOtherOrDamagedBytes) {
    const auto clip = AudioClip::FromWav("beep", Wav(5000));
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->name(), "beep");
    EXPECT_FLOAT_EQ(clip->length(), 0.5f);
    EXPECT_EQ(clip->NativeChunk(), nullptr);  // no device in tests

    auto truncated = Wav(5000);
    truncated.resize(truncated.size() - 10);  // data chunk claims more than there is
    auto notWave = Wav(10);
    notWave[8] = 'X';
    // Refused are empty bytes, a cut data chunk, a wrong WAVE tag, format 3 and 24 bits.
    const std::vector<std::vector<std::uint8_t>> bad = {{}, truncated, notWave, Wav(10, 3), Wav(10, 1, 24)};
    for (const auto& bytes : bad) EXPECT_EQ(AudioClip::FromWav("bad", bytes), nullptr);
}

using AudioSourceTest = testsupport::HeadlessWorld;

TEST_F(AudioSourceTest, PlaysOnTheFrameClockPausesAndLoops) {
    auto* source = GameObject::Create("speaker")->AddComponent<AudioSource>();
    source->SetClip(AudioClip::FromWav("beep", Wav(5000)));  // 0.5 s
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    Frames(6);
    source->Pause();
    EXPECT_FALSE(source->isPlaying());
    const float at = source->time();
    Frames(30);
    EXPECT_FLOAT_EQ(source->time(), at);
    source->Play();  // continues where the pause left it
    EXPECT_TRUE(source->isPlaying());
    // Together with the 6 frames before the pause, this outlasts the clip, so the source stops by
    // itself.
    Frames(10);
    EXPECT_FALSE(source->isPlaying());

    source->SetLoop(true);
    source->Play();
    Frames(40);
    EXPECT_TRUE(source->isPlaying());
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    // Volume is limited to 1 at the top.
    source->SetVolume(3.0f);
    EXPECT_FLOAT_EQ(source->volume(), 1.0f);
}

}  // namespace
}  // namespace engine
