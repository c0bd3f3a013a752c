#include "game/creatures/install/CreaturesInstall.h"

namespace LocalApplication {

void CreaturesInstall::Install() {}

}  // namespace LocalApplication
