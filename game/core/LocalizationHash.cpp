#include "game/core/LocalizationHash.h"

#include "game/core/FNVHash.h"
#include "game/core/Utf16.h"
#include "game/core/UtilText.h"

namespace LocalApplication {

namespace {

LocalizationHash HashOf(std::string_view normalized) {
    const std::u16string units = Utf16::FromUtf8(normalized);
    return {FNVHash::Hash64(units), FNVHash::Hash32(units)};
}

}  // namespace

LocalizationHash::LocalizationHash(std::string_view text)
    : LocalizationHash(HashOf(Util::NormalizeNewLine(text, "\\n"))) {}

// The same normalisation as the key itself, so that a text with CR line
// ends finds the row its hash was made from.
bool LocalizationHash::Equals(std::string_view text) const { return Equals(LocalizationHash(text)); }

}  // namespace LocalApplication
