#include "game/menu/dialogs/AppUtilHelp.h"

#include "game/data/master/HelpOds.h"

namespace LocalApplication::AppUtil {

engine::RectTransform* OpenHelpWindow() { return nullptr; }
engine::RectTransform* OpenHelpPageWindow(const HelpOds&) { return nullptr; }

}  // namespace LocalApplication::AppUtil
