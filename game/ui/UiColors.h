#pragma once
// The toolkit's shared colours.
#include "engine/core/Color.h"

namespace LocalApplication::UiColors {

// The dark brown of window titles, entry fields and outlines, 8-bit RGBA
// (80, 29, 8, 255). The menu's text colour is this same constant.
inline constexpr engine::Color textColor{80.0f / 255.0f, 29.0f / 255.0f, 8.0f / 255.0f, 1.0f};

}  // namespace LocalApplication::UiColors
