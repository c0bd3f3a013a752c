/*
 * Answers the language and line count queries afresh on each call, from Settings and Util.
 */
#include "game/core/NonLocalizable.h"

#include "game/core/Settings.h"
#include "game/core/UtilText.h"

namespace LocalApplication {

LanguageCode NonLocalizable::currentLanguage() const { return Settings::Language(); }

int NonLocalizable::CountLine() { return Util::CountLine(text_); }

}  // namespace LocalApplication
