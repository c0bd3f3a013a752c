#pragma once
// What the creatures ask of the menu, the shop and the sharing screens: until
// those fill them, nothing is shown, nothing is bought and no scene is the
// gift-sending one.
#include <functional>
#include <string>

#include "game/data/master/FlowerKindOds.h"
#include "game/data/master/IShopOds.h"

namespace LocalApplication {

class MenuHooks {
public:
    // Opens the buy dialog for the row; after a purchase the callback gets
    // the number bought.
    static std::function<void(const IShopOds& row, std::function<void(int bought)> onBought)> checkBuy;
    // A small popup with a do-not-show-again box that sets the flag.
    static std::function<void(const std::string& text, int flagId)> openGuidancePopup;
    // Reports a bloom of that kind to the daily lucky-flower challenge.
    static std::function<void(const FlowerKindOds& kind)> checkDailyFlower;
    // The running scene is the gift-sending one.
    static std::function<bool()> isShareScene;

    // Back to the defaults.
    static void Reset();
};

}  // namespace LocalApplication
