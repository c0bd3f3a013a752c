#pragma once
// A Japanese source text, shown in the first filled column of the language's
// chain, else as it is.
#include <string>
#include <string_view>

#include "game/core/Localizable.h"

namespace LocalApplication {

class LocalizableString : public Localizable {
public:
    explicit LocalizableString(std::string_view jpText) : jpText(jpText) {}
    using Localizable::Localize;
    void Localize(LanguageCode language) override;

private:
    std::string jpText;
};

}  // namespace LocalApplication
