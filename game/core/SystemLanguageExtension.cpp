/*
 * Maps the language the device reports to the game's own LanguageCode in a single stateless
 * switch, so the same input gives the same code on every call.
 */
#include "game/core/SystemLanguageExtension.h"

namespace LocalApplication {

LanguageCode SystemLanguageExtension::ToLanguageCode(engine::SystemLanguage sl, LanguageCode defaultLanguageCode) {
    using engine::SystemLanguage;
    switch (sl) {
        case SystemLanguage::Arabic: return LanguageCode::ar;
        case SystemLanguage::Chinese: return LanguageCode::zh_tw;
        case SystemLanguage::ChineseTraditional: return LanguageCode::zh_tw;
        case SystemLanguage::ChineseSimplified: return LanguageCode::zh_cn;
        case SystemLanguage::Dutch: return LanguageCode::nl;
        case SystemLanguage::English: return LanguageCode::en_us;
        case SystemLanguage::French: return LanguageCode::fr;
        case SystemLanguage::German: return LanguageCode::de;
        case SystemLanguage::Italian: return LanguageCode::it;
        case SystemLanguage::Japanese: return LanguageCode::ja;
        case SystemLanguage::Korean: return LanguageCode::ko;
        case SystemLanguage::Portuguese: return LanguageCode::pt_br;
        case SystemLanguage::Russian: return LanguageCode::ru;
        case SystemLanguage::Spanish: return LanguageCode::es;
        case SystemLanguage::Turkish: return LanguageCode::tr;
        // Unknown has its own case, so it gives LanguageCode::unknown and not the caller's
        // default.
        case SystemLanguage::Unknown: return LanguageCode::unknown;
        // Reached by device languages without a case above, so a caller that passes en_us gets
        // English for them.
        default: return defaultLanguageCode;
    }
}

}  // namespace LocalApplication
