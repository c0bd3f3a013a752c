/*
 * Registers the list cell's template and sets the menu's wrapping hook, so the menu can ask
 * whether a row is offered without calling WrappingAssets itself.
 */
#include "game/share/send/wrapping/WrappingInstall.h"

#include "game/data/master/WrappingOds.h"
#include "game/menu/MenuEnvironment.h"
#include "game/share/send/wrapping/WrappingAssets.h"
#include "game/share/send/wrapping/WrappingContentPrefab.h"

namespace WrappingInstall {

void Install() {
    using namespace LocalApplication;
    WrappingContentPrefab::Register();
    MenuEnvironment::wrappingEnableShop = [](const WrappingOds& row) { return WrappingAssets::EnableShop(row); };
}

}  // namespace WrappingInstall
