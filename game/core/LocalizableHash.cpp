/*
 * Looks the hash up when the language differs from the last one, storing text and column.
 */
#include "game/core/LocalizableHash.h"

#include "game/core/Localizer.h"

namespace LocalApplication {

void LocalizableHash::Localize(LanguageCode language) {
    if (language == currentLanguage_) return;
    currentLanguage_ = language;
    localized = Localizer::Get(hash, language, currentSheetX_);
}

}  // namespace LocalApplication
