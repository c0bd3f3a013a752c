#include "game/share/send/ShareSceneInstall.h"

namespace ShareSceneInstall {

void Install() {}

}  // namespace ShareSceneInstall
