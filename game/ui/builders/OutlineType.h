#pragma once
#include <cstdint>

namespace LocalApplication {

// The effect a text builder adds: none, the engine's one-copy drop shadow,
// its four-copy outline, or the eight-copy RichOutline.
enum class OutlineType : std::uint8_t { None = 0, Shadow = 1, Outline = 2, RichOutline = 3 };

}  // namespace LocalApplication
