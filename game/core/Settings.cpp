/*
 * Keeps volumes, option flags and language in static members that mirror the player preferences.
 * Getters call Load, which reads the preferences once; setters change the member and write its key
 * straight away. The GDPR answer has no such mirror and is read from the preferences each time.
 */
#include "game/core/Settings.h"

#include <algorithm>
#include <string>

#include "engine/device/DeviceLocale.h"
#include "engine/device/PlayerPrefs.h"
#include "game/core/GameConst.h"
#include "game/core/LanguageCodeExtension.h"
#include "game/core/SystemLanguageExtension.h"

namespace LocalApplication {

using engine::PlayerPrefs;

bool Settings::SettingFlags::operator[](int member) const {
    if (member < 0 || member > 31) return false;
    // The shift binds tighter than &: with the default flags 15, member 2 gives 15 >> 2 = 3, and 3
    // & 1 = 1, so true; member 4 gives 0.
    return (static_cast<std::uint32_t>(flags) >> member & 1u) != 0;
}

void Settings::SettingFlags::Set(int member, bool value) {
    if (member < 0 || member > 31) return;
    // Unsigned arithmetic keeps bit 31 usable. Clearing member 1 of 15 makes bit 2, and 15 & ~2
    // leaves 13.
    const std::uint32_t bit = 1u << member;
    auto bits = static_cast<std::uint32_t>(flags);
    bits = value ? (bits | bit) : (bits & ~bit);
    flags = static_cast<std::int32_t>(bits);
    PlayerPrefs::SetInt(FlagsKey, flags);
}

float Settings::BgmVolume() {
    Load();
    return bgmVolume;
}

void Settings::SetBgmVolume(float value) {
    // Needs no Load first: the value is stored at once, so a later Load reads the same number
    // back.
    bgmVolume = std::clamp(value, VolumeMin, VolumeMax);
    PlayerPrefs::SetFloat(BgmVolumeKey, bgmVolume);
}

float Settings::SeVolume() {
    Load();
    return seVolume;
}

void Settings::SetSeVolume(float value) {
    seVolume = std::clamp(value, VolumeMin, VolumeMax);
    PlayerPrefs::SetFloat(SeVolumeKey, seVolume);
}

LanguageCode Settings::Language() {
    Load();
    return language;
}

void Settings::SetLanguage(LanguageCode value) {
    language = value;
    SaveLanguage();
}

// Load must come first because Set writes the whole number: starting from unread defaults, it
// would overwrite the player's other options.
Settings::SettingFlags& Settings::Flags() {
    Load();
    return flags;
}

// The key's presence tells a refusal, stored as 0, from a question never asked.
bool Settings::IsRequestedGDPR() { return PlayerPrefs::HasKey(GDPRKey); }

bool Settings::IsApprovalGDPR() { return PlayerPrefs::HasKey(GDPRKey) && PlayerPrefs::GetInt(GDPRKey) != 0; }

void Settings::SetIsApprovalGDPR(bool approved) {
    PlayerPrefs::SetInt(GDPRKey, approved ? 1 : 0);
    Flush();
}

void Settings::Load() {
    if (isLoaded) return;
    // Stored volumes are taken as they are: only the setters clamp.
    bgmVolume = PlayerPrefs::GetFloat(BgmVolumeKey, defaultBgmVolume);
    seVolume = PlayerPrefs::GetFloat(SeVolumeKey, defaultSeVolume);
    flags = SettingFlags(PlayerPrefs::GetInt(FlagsKey, SettingFlags::defaultFlags));
    LoadLanguage();
    // Set last, so nothing called above may use the getters: they would enter Load again without
    // end.
    isLoaded = true;
}

void Settings::SaveLanguage() {
    if (LanguageCodeExtension::IsValid(language)) {
        PlayerPrefs::SetInt(LanguageKey, static_cast<int>(language));
    } else {
        ClearLanguageSettings();
    }
}

void Settings::LoadLanguage() {
    if (PlayerPrefs::HasKey(LanguageKey)) {
        const auto stored = static_cast<LanguageCode>(PlayerPrefs::GetInt(LanguageKey));
        if (LanguageCodeExtension::IsValid(stored)) {
            language = stored;
            return;
        }
    }
    // Reached with no stored language or an unsupported one. The guess stays in memory and is not
    // written here.
    language = GuessDefaultLanguageCode();
}

void Settings::ClearLanguageSettings() {
    if (PlayerPrefs::HasKey(LanguageKey)) PlayerPrefs::DeleteKey(LanguageKey);
}

LanguageCode Settings::GuessDefaultLanguageCode() {
    const LanguageCode guess =
        SystemLanguageExtension::ToLanguageCode(engine::DeviceLocale::Language(), GameConst::DefaultLanguageCode);
    return LanguageCodeExtension::IsValid(guess) ? guess : GameConst::DefaultLanguageCode;
}

void Settings::Save(bool doFlush) {
    // Unread settings hold the defaults: writing those would replace the
    // player's stored choices and drop the stored language.
    Load();
    PlayerPrefs::SetFloat(BgmVolumeKey, bgmVolume);
    PlayerPrefs::SetFloat(SeVolumeKey, seVolume);
    PlayerPrefs::SetInt(FlagsKey, flags);
    // This also stores a guessed language, after which a change of the device's language no longer
    // has an effect.
    SaveLanguage();
    if (doFlush) Flush();
}

void Settings::Flush() { PlayerPrefs::Save(); }

// Resets only the members; the stored preferences stay as they are.
void Settings::Unload() {
    isLoaded = false;
    bgmVolume = defaultBgmVolume;
    seVolume = defaultSeVolume;
    language = LanguageCode::unknown;
    flags = SettingFlags(SettingFlags::defaultFlags);
}

}  // namespace LocalApplication
