#pragma once
// Util: the look of on-screen debug labels.
#include "game/core/LabelStyle.h"

namespace LocalApplication::Util {

// Upper-left, white, with a font size of 2 % of the screen height (whole
// pixels, rounded down), so labels stay readable on any window size.
LabelStyle getLabelStyle();

}  // namespace LocalApplication::Util
