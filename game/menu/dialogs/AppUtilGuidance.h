#pragma once
// AppUtil: a hint window with a "do not show again" box. However the panel
// goes (its button, a tap outside, a scene change), a ticked box sets the
// progress flag and saves.
#include <memory>
#include <string>

#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

namespace LocalApplication::AppUtil {

// text: the Japanese source. Returns the full-screen panel, or null.
engine::RectTransform* OpenGuidancePopup(const std::string& text, int flagId);

// The "do not show again" tick box with its label, a quarter across the
// window; ticked follows the box. tickSprite, when given, is the box's own
// tick in place of the toggle's default check mark.
void ShowNeverAgainBox(engine::Transform* window, const std::shared_ptr<bool>& ticked,
                       const char* tickSprite = nullptr);

}  // namespace LocalApplication::AppUtil
