#pragma once
// A text known by the hash of its source (master-table names): the first
// filled column of the language's chain, else the empty string.
#include "game/core/Localizable.h"
#include "game/core/LocalizationHash.h"

namespace LocalApplication {

class LocalizableHash : public Localizable {
public:
    explicit LocalizableHash(const LocalizationHash& hash) : hash(hash) {}
    using Localizable::Localize;
    void Localize(LanguageCode language) override;

private:
    LocalizationHash hash;
};

}  // namespace LocalApplication
