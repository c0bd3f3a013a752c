/*
 * Holds the static hooks through which the garden reaches the menu, login bonuses, advert ticket
 * and shop, each starting with a default that shows or creates nothing. Reset installs the
 * defaults and runs once during static initialisation, before which the hooks are empty.
 */
#include "game/garden/services/MenuServices.h"

namespace LocalApplication {

std::function<engine::Task<void>()> MenuServices::showMainBonusAsync;
std::function<engine::Task<void>()> MenuServices::showEventBonusesAsync;
std::function<bool()> MenuServices::isAdTicketLoading;
std::function<void()> MenuServices::createAdTicket;
std::function<void()> MenuServices::organizeAdTicketPosition;
std::function<void()> MenuServices::openMenu;
std::function<void(engine::GameObject*, engine::GameObject*)> MenuServices::attachMenu;
std::function<engine::GameObject*(engine::GameObject*)> MenuServices::createMoneyFrames;
std::function<engine::GameObject*(engine::GameObject*)> MenuServices::createLuckyFlowerButton;
std::function<void(int)> MenuServices::openShop;

namespace {
// The co_return makes this empty body a coroutine, so a caller gets a real task to await, one that
// has no work to do.
engine::Task<void> NothingToShow() { co_return; }
}  // namespace

void MenuServices::Reset() {
    showMainBonusAsync = NothingToShow;
    showEventBonusesAsync = NothingToShow;
    isAdTicketLoading = [] { return false; };
    createAdTicket = [] {};
    organizeAdTicketPosition = [] {};
    openMenu = [] {};
    attachMenu = [](engine::GameObject*, engine::GameObject*) {};
    // The cast makes the lambda return a GameObject pointer instead of nullptr_t; callers must
    // expect null.
    createMoneyFrames = [](engine::GameObject*) { return static_cast<engine::GameObject*>(nullptr); };
    createLuckyFlowerButton = [](engine::GameObject*) { return static_cast<engine::GameObject*>(nullptr); };
    openShop = [](int) {};
}

namespace {
const bool menuDefaults = (MenuServices::Reset(), true);
}

}  // namespace LocalApplication
