#pragma once
// What each LanguageCode stands for: its own name, its culture, its sprite
// set, its column chain in the text table and the device languages it covers.
#include <span>
#include <string>

#include "engine/device/CultureInfo.h"
#include "engine/device/SystemLanguage.h"
#include "game/core/LanguageCode.h"
#include "game/core/LocalizationSheetX.h"

namespace LocalApplication {

class LanguageCodeExtension {
public:
    static bool IsValid(LanguageCode lc);
    // The empty string for a value outside the table. Arabic is kept in its
    // shaped form (RtlString::CheckRtl), ready for the text widget.
    static std::string ToLanguageName(LanguageCode lc);
    static engine::CultureInfo ToCultureInfo(LanguageCode lc);
    // "ja" for Japanese, "en" for every other value.
    static std::string ToSpriteLanguageCode(LanguageCode lc);
    // The columns to try, first choice first; en_us alone for an unsupported
    // value.
    static std::span<const LocalizationSheetX> ToSheetColumnXs(LanguageCode lc);
    static std::span<const int> ToSheetColumnXsByInt(LanguageCode lc);
    // The device language belongs to the code.
    static bool Equals(LanguageCode lc, engine::SystemLanguage sl);
};

}  // namespace LocalApplication
