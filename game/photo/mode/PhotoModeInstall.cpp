#include "game/photo/mode/PhotoModeInstall.h"

namespace PhotoModeInstall {

void Install() {}

}  // namespace PhotoModeInstall
