#pragma once
// A text that is never translated: numbers, names the player typed.
#include <string>
#include <string_view>

#include "game/core/ILocalizable.h"

namespace LocalApplication {

class NonLocalizable : public ILocalizable {
public:
    explicit NonLocalizable(std::string_view text) : text_(text) {}
    std::string text() override { return text_; }
    void Localize() override {}
    void Localize(LanguageCode) override {}
    // The current language at the moment of asking.
    LanguageCode currentLanguage() const override;
    LocalizationSheetX currentSheetX() const override { return LocalizationSheetX::unknown; }
    int CountLine() override;
    std::string ToString() override { return text_; }

private:
    std::string text_;
};

}  // namespace LocalApplication
