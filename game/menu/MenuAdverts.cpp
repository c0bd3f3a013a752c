#include "game/menu/MenuButton.h"

namespace LocalApplication {

void MenuButton::ShowAdverts(engine::RectTransform*) {}

}  // namespace LocalApplication
