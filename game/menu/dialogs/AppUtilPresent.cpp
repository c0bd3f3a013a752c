#include "game/menu/dialogs/AppUtilPresent.h"

namespace LocalApplication::AppUtil {

engine::RectTransform* CreatePresentWindow(std::shared_ptr<Save::PresentData>, PresentAction) { return nullptr; }

long long PresentPrice(const Save::PresentData&) { return 0; }

}  // namespace LocalApplication::AppUtil
