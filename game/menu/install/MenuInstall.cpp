#include "game/menu/install/MenuInstall.h"

namespace LocalApplication {

void MenuInstall::Install() {}

}  // namespace LocalApplication
