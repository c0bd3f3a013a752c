#pragma once
// A text value that is drawn in the current language: it localizes once per
// language when asked and keeps the result.
#include <string>

#include "game/core/LanguageCode.h"
#include "game/core/LocalizationSheetX.h"

namespace LocalApplication {

class ILocalizable {
public:
    virtual ~ILocalizable() = default;
    // The text in Settings::Language().
    virtual std::string text() = 0;
    virtual void Localize() = 0;
    virtual void Localize(LanguageCode language) = 0;
    virtual LanguageCode currentLanguage() const = 0;
    // The table column the text came from; unknown when from none.
    virtual LocalizationSheetX currentSheetX() const = 0;
    virtual int CountLine() = 0;
    virtual std::string ToString() { return text(); }
};

}  // namespace LocalApplication
