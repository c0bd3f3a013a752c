#pragma once
// The current language's own name ("日本語", "Deutsch", ...).
#include <memory>

#include "game/core/Localizable.h"

namespace LocalApplication {

class LocalizableLanguage : public Localizable {
public:
    static const std::shared_ptr<LocalizableLanguage>& Instance();
    using Localizable::Localize;
    void Localize(LanguageCode language) override;
};

}  // namespace LocalApplication
