/*
 * Runs the installers of the sharing and online features one after another, keeping no state of
 * its own; GameStartup calls it before GameInit::Run starts the game.
 */
#include "app/ShareStartup.h"

#include "game/share/ShowWebInstall.h"
#include "game/share/gift/GiftInstall.h"
#include "game/share/gift/preview/PresentPreviewInstall.h"
#include "game/share/send/ShareSceneInstall.h"
#include "game/share/send/wrapping/WrappingInstall.h"
#include "game/share/transfer/window/TransferWindowInstall.h"

namespace ShareStartup {

void Install() {
    ShowWebInstall::Install();
    PresentPreviewInstall::Install();
    GiftInstall::Install();
    WrappingInstall::Install();
    ShareSceneInstall::Install();
    TransferWindowInstall::Install();
}

}  // namespace ShareStartup
