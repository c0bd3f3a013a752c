#include "game/core/LocalizationHash.h"

#include <string>

#include "game/core/FNVHash.h"
#include "game/core/Utf16.h"
#include "game/core/UtilText.h"

namespace LocalApplication {

namespace {

LocalizationHash HashOf(std::string_view normalized) {
    const std::u16string units = Utf16::FromUtf8(normalized);
    return {FNVHash::Hash64(units), FNVHash::Hash32(units)};
}

std::string ReplaceLineFeeds(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c == '\n') {
            out += "\\n";
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace

LocalizationHash::LocalizationHash(std::string_view text)
    : LocalizationHash(HashOf(Util::NormalizeNewLine(text, "\\n"))) {}

bool LocalizationHash::Equals(std::string_view text) const {
    return Equals(HashOf(ReplaceLineFeeds(text)));
}

}  // namespace LocalApplication
