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
    localized = LanguageCodeExtension::ToLanguageName(language);
    currentSheetX_ = LanguageCodeExtension::ToSheetColumnXs(language).front();
}

}  // namespace LocalApplication
