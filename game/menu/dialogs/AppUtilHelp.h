#pragma once
// AppUtil: the help window, a list of the help table's titles, each opening
// a paged window of its group's pictures and texts.
#include "engine/core/Vector2.h"
#include "engine/ui/RectTransform.h"

namespace LocalApplication {
class HelpOds;
}

namespace LocalApplication::AppUtil {

// The help list; null when the popup cannot be made.
engine::RectTransform* OpenHelpWindow();
// The paged window of a title row's group.
engine::RectTransform* OpenHelpPageWindow(const HelpOds& title);
// Where page dot index of count stands from the window's centre: up to six
// in one row, more in two staggered rows at half the pitch.
engine::Vector2 HelpDotPosition(int index, int count);

}  // namespace LocalApplication::AppUtil
