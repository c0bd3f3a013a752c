#include "game/garden/services/PhotoServices.h"

namespace LocalApplication {

std::function<bool()> PhotoServices::isPhotoModeOpen;
std::function<void()> PhotoServices::createPhotoMode;

void PhotoServices::Reset() {
    isPhotoModeOpen = [] { return false; };
    createPhotoMode = [] {};
}

namespace {
const bool photoDefaults = (PhotoServices::Reset(), true);
}

}  // namespace LocalApplication
