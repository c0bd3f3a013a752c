#include "game/menu/rewards/RewardsInstall.h"

namespace LocalApplication {

void RewardsInstall::Install() {}

}  // namespace LocalApplication
