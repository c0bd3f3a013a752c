/*
 * Start-up entry that adds the gift preview's templates to the template registry.
 */
#include "game/share/gift/preview/PresentPreviewInstall.h"

#include "game/share/gift/preview/PresentPreviewPrefab.h"

namespace PresentPreviewInstall {

void Install() { LocalApplication::PresentPreviewPrefab::Register(); }

}  // namespace PresentPreviewInstall
