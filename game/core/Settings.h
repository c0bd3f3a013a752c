#pragma once
// The player's device-side choices: music and effect volumes, four on/off
// options and the language, kept in the player preferences apart from the
// save. Loaded lazily on first read; every change is written at once
// (without a flush).
#include <cstdint>
#include <string_view>

#include "game/core/LanguageCode.h"

namespace LocalApplication {

class Settings {
public:
    static constexpr std::string_view BgmVolumeKey = "VkBgmVolume";
    static constexpr std::string_view SeVolumeKey = "VkSeVolume";
    static constexpr std::string_view FlagsKey = "VkFlags";
    static constexpr std::string_view LanguageKey = "VkLanguage";
    static constexpr std::string_view GDPRKey = "VkGDPR";
    static constexpr float VolumeMin = 0.0f;
    static constexpr float VolumeMax = 1.0f;
    static constexpr float defaultBgmVolume = 0.5f;
    static constexpr float defaultSeVolume = 0.5f;

    // Bit numbers in "VkFlags".
    enum FlagsMember : int {
        showCameraButton = 0,
        showSowGuide = 1,
        enabledWitherNotification = 2,
        showScrollGuide = 3,
    };

    class SettingFlags {
    public:
        static constexpr std::int32_t defaultFlags =
            (1 << showCameraButton) | (1 << showSowGuide) | (1 << showScrollGuide) | (1 << enabledWitherNotification);

        SettingFlags(std::int32_t flags) : flags(flags) {}
        operator std::int32_t() const { return flags; }

        // False for a member outside 0..31.
        bool operator[](int member) const;
        // Sets or clears the bit and writes "VkFlags"; a member outside
        // 0..31 changes nothing.
        void Set(int member, bool value);

        std::int32_t flags;
    };

    static float BgmVolume();
    // Clamped to 0..1.
    static void SetBgmVolume(float value);
    static float SeVolume();
    static void SetSeVolume(float value);
    static LanguageCode Language();
    // An unsupported code deletes the stored choice.
    static void SetLanguage(LanguageCode value);
    static SettingFlags& Flags();

    static bool IsRequestedGDPR();
    static bool IsApprovalGDPR();
    // Stores 1 or 0 and flushes.
    static void SetIsApprovalGDPR(bool approved);

    static void Load();
    static void SaveLanguage();
    static void LoadLanguage();
    static void ClearLanguageSettings();
    static LanguageCode GuessDefaultLanguageCode();
    // Writes every value, reading the stored ones first when nothing has
    // been read yet.
    static void Save(bool doFlush);
    static void Flush();

    // Forgets what was loaded, so the next read loads again (tests, a new
    // data folder).
    static void Unload();

private:
    static inline bool isLoaded = false;
    static inline float bgmVolume = defaultBgmVolume;
    static inline float seVolume = defaultSeVolume;
    static inline LanguageCode language = LanguageCode::unknown;
    static inline SettingFlags flags{SettingFlags::defaultFlags};
};

}  // namespace LocalApplication
