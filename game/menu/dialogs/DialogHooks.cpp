/*
 * Gives each static hook a do-nothing default, so a caller can invoke one before a screen has
 * installed its own.
 */
#include "game/menu/dialogs/DialogHooks.h"

namespace LocalApplication {

std::function<void(GardenLayoutMode)> DialogHooks::setGardenLayoutMode;
std::function<void(std::shared_ptr<Save::PresentData>)> DialogHooks::showPresentPreview;
std::function<void()> DialogHooks::openTransferWindow;
std::function<bool()> DialogHooks::hasTransferWindow;

void DialogHooks::Reset() {
    setGardenLayoutMode = [](GardenLayoutMode) {};
    showPresentPreview = [](std::shared_ptr<Save::PresentData>) {};
    openTransferWindow = [] {};
    hasTransferWindow = [] { return false; };
}

namespace {
// Runs Reset during static initialisation; it stands below the four hooks because a file's statics
// are constructed in order.
const bool dialogDefaults = (DialogHooks::Reset(), true);
}

}  // namespace LocalApplication
