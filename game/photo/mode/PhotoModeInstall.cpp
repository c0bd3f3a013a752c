/*
 * Fills two PhotoServices hooks, so that callers can open photo mode and ask whether it exists
 * without including its class.
 */
#include "game/photo/mode/PhotoModeInstall.h"

#include "game/garden/services/PhotoServices.h"
#include "game/photo/mode/PhotoMode.h"

namespace PhotoModeInstall {

void Install() {
    using LocalApplication::PhotoMode;
    using LocalApplication::PhotoServices;
    PhotoServices::createPhotoMode = [] {
        if (PhotoMode* mode = PhotoMode::Instance()) mode->Create();
    };
    PhotoServices::isPhotoModeOpen = [] { return PhotoMode::Instantiated(); };
}

}  // namespace PhotoModeInstall
