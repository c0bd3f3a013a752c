#include "engine/device/ArabicShaping.h"

#include <unicode/ushape.h>
#include <unicode/ustring.h>

#include <vector>

namespace engine {

std::string ArabicShaping::Shape(std::string_view text) {
    if (text.empty()) return {};
    UErrorCode status = U_ZERO_ERROR;
    std::vector<UChar> units(text.size() + 1);
    int32_t length = 0;
    u_strFromUTF8WithSub(units.data(), static_cast<int32_t>(units.size()), &length, text.data(),
                         static_cast<int32_t>(text.size()), 0xFFFD, nullptr, &status);
    if (U_FAILURE(status)) return std::string(text);

    const uint32_t options = U_SHAPE_LETTERS_SHAPE | U_SHAPE_TEXT_DIRECTION_LOGICAL | U_SHAPE_LAMALEF_RESIZE |
                             U_SHAPE_TASHKEEL_RESIZE | U_SHAPE_DIGITS_NOOP;
    std::vector<UChar> shaped(static_cast<std::size_t>(length) + 1);
    const int32_t shapedLength = u_shapeArabic(units.data(), length, shaped.data(),
                                               static_cast<int32_t>(shaped.size()), options, &status);
    if (U_FAILURE(status)) return std::string(text);

    std::string out(static_cast<std::size_t>(shapedLength) * 3 + 1, '\0');
    int32_t written = 0;
    u_strToUTF8WithSub(out.data(), static_cast<int32_t>(out.size()), &written, shaped.data(), shapedLength, 0xFFFD,
                       nullptr, &status);
    if (U_FAILURE(status)) return std::string(text);
    out.resize(static_cast<std::size_t>(written));
    return out;
}

}  // namespace engine
