/*
 * Looks the Japanese text up when the language differs from the last one, and otherwise keeps the
 * stored result.
 */
#include "game/core/LocalizableString.h"

#include "game/core/Localizer.h"

namespace LocalApplication {

void LocalizableString::Localize(LanguageCode language) {
    if (language == currentLanguage_) return;
    currentLanguage_ = language;
    localized = Localizer::Get(jpText, language, currentSheetX_);
}

}  // namespace LocalApplication
