#pragma once
// Conversion between the UTF-8 strings the code carries and the UTF-16 code
// units that text hashes and character counts are defined over.
#include <string>
#include <string_view>

namespace LocalApplication {

class Utf16 {
public:
    // Malformed UTF-8 (stray continuation bytes, overlong forms, encoded
    // surrogates, truncated sequences) decodes to U+FFFD per bad sequence.
    static std::u16string FromUtf8(std::string_view utf8);
    // A lone surrogate encodes as U+FFFD.
    static std::string ToUtf8(std::u16string_view utf16);
};

}  // namespace LocalApplication
