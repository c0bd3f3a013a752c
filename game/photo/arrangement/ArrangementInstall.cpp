#include "game/photo/arrangement/ArrangementInstall.h"

namespace ArrangementInstall {

void Install() {}

}  // namespace ArrangementInstall
