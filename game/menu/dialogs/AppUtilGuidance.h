#pragma once
// AppUtil: a hint window with a "do not show again" box. However the panel
// goes (its button, a tap outside, a scene change), a ticked box sets the
// progress flag and saves.
#include <string>

#include "engine/ui/RectTransform.h"

namespace LocalApplication::AppUtil {

// text: the Japanese source. Returns the full-screen panel, or null.
engine::RectTransform* OpenGuidancePopup(const std::string& text, int flagId);

}  // namespace LocalApplication::AppUtil
