#pragma once
// Base of the localizable values that look their text up: the last result,
// the language it is for and the column it came from.
#include <memory>
#include <string>
#include <string_view>

#include "game/core/ILocalizable.h"
#include "game/core/LocalizationHash.h"

namespace LocalApplication {

class Localizable : public ILocalizable {
public:
    std::string text() override;
    void Localize() override;
    void Localize(LanguageCode language) override = 0;
    LanguageCode currentLanguage() const override { return currentLanguage_; }
    LocalizationSheetX currentSheetX() const override { return currentSheetX_; }
    int CountLine() override;
    std::string ToString() override { return text(); }

    static std::shared_ptr<ILocalizable> SetLocalize(std::string_view jpText);
    static std::shared_ptr<ILocalizable> SetLocalize(const LocalizationHash& hash);

protected:
    std::string localized;
    LanguageCode currentLanguage_ = LanguageCode::unknown;
    LocalizationSheetX currentSheetX_ = LocalizationSheetX::unknown;
};

}  // namespace LocalApplication
