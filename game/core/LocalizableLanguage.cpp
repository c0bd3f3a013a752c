#include "game/core/LocalizableLanguage.h"

#include "game/core/LanguageCodeExtension.h"

namespace LocalApplication {

const std::shared_ptr<LocalizableLanguage>& LocalizableLanguage::Instance() {
    static const auto instance = std::make_shared<LocalizableLanguage>();
    return instance;
}

void LocalizableLanguage::Localize(LanguageCode language) {
    if (language == currentLanguage_) return;
    currentLanguage_ = language;
    // The Arabic name is stored in display order; the text widget lays Arabic
    // out right to left by itself, so the name goes out under a left-to-right
    // override to keep that order.
    localized = language == LanguageCode::ar ? "\u202D" + LanguageCodeExtension::ToLanguageName(language) + "\u202C"
                                             : LanguageCodeExtension::ToLanguageName(language);
    currentSheetX_ = LanguageCodeExtension::ToSheetColumnXs(language).front();
}

}  // namespace LocalApplication
