#include "game/menu/dialogs/AppUtilGuidance.h"

namespace LocalApplication::AppUtil {

engine::RectTransform* OpenGuidancePopup(const std::string&, int) { return nullptr; }

}  // namespace LocalApplication::AppUtil
