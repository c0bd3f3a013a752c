#pragma once
#include <cstdint>

namespace LocalApplication {

// Default is the platform's newline sequence (LF here).
enum class NewLineType : std::int32_t {
    Default = 0,
    CR = 1,
    LF = 2,
    CRLF = 3,
};

}  // namespace LocalApplication
