#pragma once
// UIUtil: the language window, an animated popup with a two-column list of
// every supported language; a tap on a row switches the game's language at
// once. Closing the window forgets the texts and pictures its rows redrew.
#include "engine/ui/RectTransform.h"

namespace LocalApplication::UIUtil {

inline constexpr const char* kLanguageWindowTitle = "言語設定";

// The window; null when a template is missing.
engine::RectTransform* OpenLanguageWindow();

}  // namespace LocalApplication::UIUtil
