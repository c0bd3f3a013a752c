#include "game/share/transfer/window/TransferWindowInstall.h"

namespace TransferWindowInstall {

void Install() {}

}  // namespace TransferWindowInstall
