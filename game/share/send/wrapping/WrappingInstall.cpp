#include "game/share/send/wrapping/WrappingInstall.h"

namespace WrappingInstall {

void Install() {}

}  // namespace WrappingInstall
