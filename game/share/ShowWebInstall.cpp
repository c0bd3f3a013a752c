#include "game/share/ShowWebInstall.h"

namespace ShowWebInstall {

void Install() {}

}  // namespace ShowWebInstall
