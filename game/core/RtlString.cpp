/*
 * Scans the text as UTF-16 units and, at the first one in a right-to-left block, shapes the whole
 * text, Latin parts included, not just that run.
 */
#include "game/core/RtlString.h"

#include "engine/device/ArabicShaping.h"
#include "game/core/Utf16.h"

namespace LocalApplication::RtlString {

std::string CheckRtl(std::string_view text) {
    for (char16_t unit : Utf16::FromUtf8(text)) {
        if ((unit >= 0x0590 && unit <= 0x07BF) || (unit >= 0x0860 && unit <= 0x08FF) ||
            (unit >= 0xFB50 && unit <= 0xFDFF) || (unit >= 0xFE70 && unit <= 0xFEFF)) {
            return engine::ArabicShaping::Shape(text);
        }
    }
    return std::string(text);
}

}  // namespace LocalApplication::RtlString
