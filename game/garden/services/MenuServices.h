#pragma once
// What the garden and the rooms ask of the main menu, the login bonus and the
// adverts. Until the menu is built: no login card to show (the flows end at
// once), no advert ticket, the menu button opens nothing and no shop opens.
#include <functional>

#include "engine/async/Task.h"
#include "engine/core/GameObject.h"

namespace LocalApplication {

class MenuServices {
public:
    // Shows the daily login card; completes when it is closed.
    static std::function<engine::Task<void>()> showMainBonusAsync;
    // The same for the login bonuses of open events, one after another.
    static std::function<engine::Task<void>()> showEventBonusesAsync;

    // An advert ticket is loading its advert (the stage rests meanwhile).
    static std::function<bool()> isAdTicketLoading;
    // Places the golden-flower advert ticket at a random spot of the layout.
    static std::function<void()> createAdTicket;
    // The ticket in the scene re-seats itself or goes when the layout has no spot.
    static std::function<void()> organizeAdTicketPosition;

    // The menu button's action.
    static std::function<void()> openMenu;
    // Gives the scene's menu button its menu, with the camera button the
    // menu keeps in step with the camera option (either may be null).
    static std::function<void(engine::GameObject* menuButton, engine::GameObject* cameraButton)> attachMenu;
    // Builds the two money frames under the parent; null when there are none.
    static std::function<engine::GameObject*(engine::GameObject* parent)> createMoneyFrames;
    // Builds the lucky-flower button under the garden's scene UI; null when
    // there is none.
    static std::function<engine::GameObject*(engine::GameObject* parent)> createLuckyFlowerButton;
    // Loads the shop on a tab (0 items, 1 goods, 2 selling).
    static std::function<void(int tab)> openShop;

    // Back to the defaults.
    static void Reset();
};

}  // namespace LocalApplication
