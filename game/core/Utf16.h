#pragma once
// Conversion between the UTF-8 strings the code carries and the UTF-16 code
// units that text hashes and character counts are defined over. The
// engine's converter does the work; ill-formed input becomes U+FFFD.
#include <string>
#include <string_view>

#include "engine/core/Utf.h"

namespace LocalApplication {

class Utf16 {
public:
    static std::u16string FromUtf8(std::string_view utf8) { return engine::Utf::Utf8ToUtf16(utf8); }
    static std::string ToUtf8(std::u16string_view utf16) { return engine::Utf::Utf16ToUtf8(utf16); }
};

}  // namespace LocalApplication
