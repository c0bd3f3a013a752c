/*
 * Exercises the static Settings class against a fresh preference store and a chosen device
 * language. Settings holds what it has read until Unload, so a test that changes the store behind
 * its back has to unload before it reads again. Setters write through to the store, which the
 * tests then inspect directly by key.
 */
#include "game/core/Settings.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/device/DeviceLocale.h"
#include "engine/device/PlayerPrefs.h"

namespace LocalApplication::settings_test {

using engine::PlayerPrefs;

// Settings, the store and the device language are all static, so both SetUp and TearDown clear
// them; values read in one test would otherwise still answer in the next.
class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        PlayerPrefs::SetStore(std::make_shared<engine::PreferenceFile>());
        engine::DeviceLocale::Set("ko_KR");
        Settings::Unload();
    }
    void TearDown() override {
        Settings::Unload();
        engine::DeviceLocale::Reset();
        PlayerPrefs::SetStore(nullptr);
    }
};

TEST_F(SettingsTest, FirstStartUsesDefaultsAndTheDeviceLanguageWithoutStoringIt) {
    EXPECT_FLOAT_EQ(Settings::BgmVolume(), 0.5f);
    EXPECT_FLOAT_EQ(Settings::SeVolume(), 0.5f);
    // 15 is 1 + 2 + 4 + 8, so the four lowest option bits start out set.
    EXPECT_EQ(static_cast<int>(Settings::Flags()), 15);
    EXPECT_EQ(Settings::Language(), LanguageCode::ko);
    EXPECT_FALSE(PlayerPrefs::HasKey(Settings::LanguageKey));
}

TEST_F(SettingsTest, UnsupportedStoredLanguageOrDeviceLanguageFallsBack) {
    struct Case {
        const char* device;
        int stored;  // -1: no key
        LanguageCode expected;
    };
    // A stored number that is no supported code (0 or 99) falls back to the device language, here
    // ko. A valid stored code wins over the device, as en_au does over ja_JP.
    const Case cases[] = {
        {"ko_KR", 0, LanguageCode::ko},
        {"ko_KR", 99, LanguageCode::ko},
        {"sv_SE", -1, LanguageCode::en_us},  // a language the table does not list
        {"zh_HK", -1, LanguageCode::zh_tw},
        {"ja_JP", static_cast<int>(LanguageCode::en_au), LanguageCode::en_au},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.device);
        // Removes the key left by the previous row, so that a row with -1 really starts without
        // one.
        PlayerPrefs::DeleteAll();
        engine::DeviceLocale::Set(c.device);
        if (c.stored >= 0) PlayerPrefs::SetInt(Settings::LanguageKey, c.stored);
        Settings::Unload();
        EXPECT_EQ(Settings::Language(), c.expected);
    }
}

TEST_F(SettingsTest, LanguageChoiceIsStoredAndUnknownDeletesIt) {
    Settings::SetLanguage(LanguageCode::fr_ca);
    EXPECT_EQ(PlayerPrefs::GetInt(Settings::LanguageKey), static_cast<int>(LanguageCode::fr_ca));
    // Forces the next read to come from the store, which proves that the choice was written and
    // not just held in memory.
    Settings::Unload();
    EXPECT_EQ(Settings::Language(), LanguageCode::fr_ca);
    Settings::SetLanguage(LanguageCode::unknown);
    EXPECT_FALSE(PlayerPrefs::HasKey(Settings::LanguageKey));
}

TEST_F(SettingsTest, VolumesAreClampedWhenWrittenButStoredValuesAreTakenAsTheyAre) {
    const std::pair<float, float> cases[] = {{1.5f, 1.0f}, {-0.2f, 0.0f}, {0.3f, 0.3f}};
    for (auto [written, stored] : cases) {
        Settings::SetBgmVolume(written);
        Settings::SetSeVolume(written);
        EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat(Settings::BgmVolumeKey), stored);
        EXPECT_FLOAT_EQ(Settings::SeVolume(), stored);
    }
    // Bypasses the setter, where the clamp to 0..1 sits; loading applies no range, so 3.0 comes
    // back unchanged.
    PlayerPrefs::SetFloat(Settings::BgmVolumeKey, 3.0f);
    Settings::Unload();
    EXPECT_FLOAT_EQ(Settings::BgmVolume(), 3.0f);
}

TEST_F(SettingsTest, OptionBitsReadAndWriteVkFlags) {
    PlayerPrefs::SetInt(Settings::FlagsKey, 5);
    auto& flags = Settings::Flags();
    EXPECT_TRUE(flags[Settings::showCameraButton]);
    EXPECT_FALSE(flags[Settings::showSowGuide]);
    EXPECT_TRUE(flags[Settings::enabledWitherNotification]);
    EXPECT_FALSE(flags[Settings::showScrollGuide]);
    // An index beyond the bits of the int reads as clear. Wrapping round to bit 0 would give true
    // here, because 5 has that bit set.
    EXPECT_FALSE(flags[32]);

    PlayerPrefs::DeleteAll();
    Settings::Unload();
    // From the default 15, clearing the bit worth 2 leaves 13, and Set writes it to the store at
    // once. The index -1 below is ignored, so 13 stays.
    Settings::Flags().Set(Settings::showSowGuide, false);
    EXPECT_EQ(PlayerPrefs::GetInt(Settings::FlagsKey), 13);
    Settings::Flags().Set(-1, true);
    EXPECT_EQ(static_cast<int>(Settings::Flags()), 13);
}

TEST_F(SettingsTest, SaveBeforeAnyReadKeepsTheStoredValues) {
    PlayerPrefs::SetFloat(Settings::BgmVolumeKey, 0.2f);
    PlayerPrefs::SetFloat(Settings::SeVolumeKey, 0.9f);
    PlayerPrefs::SetInt(Settings::FlagsKey, 5);
    PlayerPrefs::SetInt(Settings::LanguageKey, static_cast<int>(LanguageCode::fr_ca));
    // Nothing has been read so far, so a Save that wrote plain defaults would turn 0.2 and 0.9
    // into 0.5 and the flags 5 into 15.
    Settings::Save(true);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat(Settings::BgmVolumeKey), 0.2f);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat(Settings::SeVolumeKey), 0.9f);
    EXPECT_EQ(PlayerPrefs::GetInt(Settings::FlagsKey), 5);
    EXPECT_EQ(PlayerPrefs::GetInt(Settings::LanguageKey, -1), static_cast<int>(LanguageCode::fr_ca));
}

TEST_F(SettingsTest, AdvertConsentIsAbsentUntilAnswered) {
    EXPECT_FALSE(Settings::IsRequestedGDPR());
    EXPECT_FALSE(Settings::IsApprovalGDPR());
    Settings::SetIsApprovalGDPR(true);
    EXPECT_TRUE(Settings::IsRequestedGDPR());
    EXPECT_TRUE(Settings::IsApprovalGDPR());
    // A refusal is an answer too: approval reads false as it did at the start, and only
    // IsRequestedGDPR tells the two apart.
    Settings::SetIsApprovalGDPR(false);
    EXPECT_TRUE(Settings::IsRequestedGDPR());
    EXPECT_FALSE(Settings::IsApprovalGDPR());
}

}  // namespace LocalApplication::settings_test
