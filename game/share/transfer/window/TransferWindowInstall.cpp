/*
 * Fills the slots through which menu code reaches the transfer window, so that code needs no
 * include of it. The dialog hooks look up the menu's slot at each call, so a later change to that
 * slot reaches them too.
 */
#include "game/share/transfer/window/TransferWindowInstall.h"

#include "game/menu/MenuEnvironment.h"
#include "game/menu/dialogs/DialogHooks.h"
#include "game/share/transfer/window/AppUtilTransfer.h"
#include "game/share/transfer/window/NCMBSettings.h"
#include "game/share/transfer/window/TitleTransferHooks.h"

namespace TransferWindowInstall {

using namespace LocalApplication;

void Install() {
    NCMBSettingsPrefab::Register();
    MenuEnvironment::openTransferWindow = [] { AppUtil::OpenTransferWindow(); };
    // The options window asks the dialog hooks; they follow the menu's slot.
    DialogHooks::openTransferWindow = [] { MenuEnvironment::openTransferWindow(); };
    DialogHooks::hasTransferWindow = [] { return MenuEnvironment::HasTransferWindow(); };
    TitleTransferHooks::Fill();
}

}  // namespace TransferWindowInstall
