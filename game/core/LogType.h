#pragma once
#include <cstdint>

namespace LocalApplication {

// Levels of the diagnostic log operations.
enum class LogType : std::int32_t {
    Error = 0,
    Assert = 1,
    Warning = 2,
    Log = 3,
    Exception = 4,
};

}  // namespace LocalApplication
