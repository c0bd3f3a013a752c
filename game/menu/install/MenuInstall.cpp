#include "game/menu/install/MenuInstall.h"

#include "game/menu/rewards/RewardsInstall.h"

namespace LocalApplication {

void MenuInstall::Install() {
    RewardsInstall::Install();
}

}  // namespace LocalApplication
