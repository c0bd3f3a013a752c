/*
 * Keeps the string as given for originalText and passes only its shaped form to the base text.
 */
#include "game/ui/RtlText.h"

#include "game/core/RtlString.h"

namespace LocalApplication {

void RtlText::SetText(std::string value) {
    originalText_ = value;
    engine::Text::SetText(CheckRtl(value));
}

std::string RtlText::CheckRtl(std::string_view text) { return RtlString::CheckRtl(text); }

}  // namespace LocalApplication
