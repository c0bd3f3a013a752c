#pragma once
// AppUtil: the colours of the shared game windows.
#include "engine/core/Color.h"
#include "game/ui/UiColors.h"

namespace LocalApplication::AppUtil {

// The dark brown of dialog texts and outlines; one constant with the
// toolkit's, so windows of both layers match.
inline constexpr engine::Color textColor = UiColors::textColor;

}  // namespace LocalApplication::AppUtil
