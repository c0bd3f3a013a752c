#include "game/share/gift/preview/PresentPreviewInstall.h"

namespace PresentPreviewInstall {

void Install() {}

}  // namespace PresentPreviewInstall
