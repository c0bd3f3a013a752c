#pragma once
// The language code for the language the device reports.
#include "engine/device/SystemLanguage.h"
#include "game/core/LanguageCode.h"

namespace LocalApplication {

class SystemLanguageExtension {
public:
    // Device languages with no code of their own give defaultLanguageCode;
    // plain Chinese counts as traditional.
    static LanguageCode ToLanguageCode(engine::SystemLanguage sl, LanguageCode defaultLanguageCode);
};

}  // namespace LocalApplication
