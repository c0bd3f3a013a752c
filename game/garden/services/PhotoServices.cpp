/*
 * Keeps the static photo mode hooks callable from program start by running Reset, which installs
 * defaults that do nothing, during static initialisation.
 */
#include "game/garden/services/PhotoServices.h"

namespace LocalApplication {

std::function<bool()> PhotoServices::isPhotoModeOpen;
std::function<void()> PhotoServices::createPhotoMode;
std::function<void()> PhotoServices::writeAlbumIfDirty;

void PhotoServices::Reset() {
    isPhotoModeOpen = [] { return false; };
    createPhotoMode = [] {};
    writeAlbumIfDirty = [] {};
}

namespace {
const bool photoDefaults = (PhotoServices::Reset(), true);
}

}  // namespace LocalApplication
