#pragma once
// The button sets of a message dialog.
#include <cstdint>

namespace LocalApplication {

enum class DialogType : std::int32_t {
    NoButton = 0,
    Ok = 1,
    YesNo = 2,
};

}  // namespace LocalApplication
