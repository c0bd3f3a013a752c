#include "engine/device/ArabicShaping.h"

#include <unicode/ushape.h>

#include "engine/core/Utf.h"

namespace engine {

std::string ArabicShaping::Shape(std::string_view text) {
    if (text.empty()) return {};
    const std::u16string units = Utf::Utf8ToUtf16(text);
    const auto length = static_cast<int32_t>(units.size());

    // Resizing may only shrink the text (ligatures, dropped marks), so the
    // shaped text fits in as many units as the source.
    const uint32_t options = U_SHAPE_LETTERS_SHAPE | U_SHAPE_TEXT_DIRECTION_LOGICAL | U_SHAPE_LAMALEF_RESIZE |
                             U_SHAPE_TASHKEEL_RESIZE | U_SHAPE_DIGITS_NOOP;
    std::u16string shaped(units.size() + 1, u'\0');
    UErrorCode status = U_ZERO_ERROR;
    const int32_t shapedLength = u_shapeArabic(units.data(), length, shaped.data(),
                                               static_cast<int32_t>(shaped.size()), options, &status);
    if (U_FAILURE(status)) return std::string(text);
    shaped.resize(static_cast<std::size_t>(shapedLength));
    return Utf::Utf16ToUtf8(shaped);
}

}  // namespace engine
