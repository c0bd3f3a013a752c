/*
 * Holds the menu hooks and gives each a harmless default, so that a call before the screens fill
 * them does nothing or answers false.
 */
#include "game/creatures/hooks/MenuHooks.h"

namespace LocalApplication {

std::function<void(const IShopOds&, std::function<void(int)>)> MenuHooks::checkBuy;
std::function<void(const std::string&, int)> MenuHooks::openGuidancePopup;
std::function<void(const FlowerKindOds&)> MenuHooks::checkDailyFlower;
std::function<bool()> MenuHooks::isShareScene;

void MenuHooks::Reset() {
    checkBuy = [](const IShopOds&, std::function<void(int)>) {};
    openGuidancePopup = [](const std::string&, int) {};
    checkDailyFlower = [](const FlowerKindOds&) {};
    isShareScene = [] { return false; };
}

namespace {
// Must stay below the hooks: Reset assigns to them, so they have to be constructed first.
const bool menuHookDefaults = (MenuHooks::Reset(), true);
}

}  // namespace LocalApplication
