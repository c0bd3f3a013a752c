/*
 * Brings the stored text up to date with the language in Settings before handing it out or
 * counting its lines, and creates the two lookup kinds.
 */
#include "game/core/Localizable.h"

#include "game/core/LocalizableHash.h"
#include "game/core/LocalizableString.h"
#include "game/core/Settings.h"
#include "game/core/UtilText.h"

namespace LocalApplication {

std::string Localizable::text() {
    // Runs on each read, so a language change shows without any notification.
    Localize();
    return localized;
}

void Localizable::Localize() { Localize(Settings::Language()); }

int Localizable::CountLine() {
    Localize();
    return Util::CountLine(localized);
}

std::shared_ptr<ILocalizable> Localizable::SetLocalize(std::string_view jpText) {
    return std::make_shared<LocalizableString>(jpText);
}

std::shared_ptr<ILocalizable> Localizable::SetLocalize(const LocalizationHash& hash) {
    return std::make_shared<LocalizableHash>(hash);
}

}  // namespace LocalApplication
