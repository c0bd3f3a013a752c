#pragma once
#include <cstdint>

namespace LocalApplication {

// The runtime permissions the game asks for.
enum class PermissionType : std::int32_t {
    ExternalStorageWrite = 0,
};

}  // namespace LocalApplication
