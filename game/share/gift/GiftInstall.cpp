#include "game/share/gift/GiftInstall.h"

namespace GiftInstall {

void Install() {}

}  // namespace GiftInstall
