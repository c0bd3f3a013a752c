#pragma once
// The device's language and country, from the POSIX locale variables
// (LC_ALL, LC_MESSAGES, LANG) or from --language.
#include <string>
#include <string_view>

#include "engine/device/SystemLanguage.h"

namespace engine {

class DeviceLocale {
public:
    static SystemLanguage Language();
    // Two capital letters ("JP"), or empty when the locale names no country.
    static std::string Country();

    // A locale name such as "ja", "ko-KR", "zh_TW", "pt_BR.UTF-8",
    // "zh-Hant-HK" or "sr_RS@latin"; replaces what the environment said.
    static void Set(std::string_view localeName);
    // Back to the environment's locale.
    static void Reset();

    // The language and country a locale name stands for.
    static SystemLanguage ParseLanguage(std::string_view localeName);
    static std::string ParseCountry(std::string_view localeName);
};

}  // namespace engine
