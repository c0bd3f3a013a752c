#pragma once
// Names the player typed may be Arabic or Hebrew: such texts are shaped for
// display, every other text passes unchanged.
#include <string>
#include <string_view>

namespace LocalApplication::RtlString {

// The shaped text when any code unit lies in a right-to-left block, else the
// text unchanged.
std::string CheckRtl(std::string_view text);

}  // namespace LocalApplication::RtlString
