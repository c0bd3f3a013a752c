#pragma once

namespace LocalApplication {

// Registers the scenes "Shop" and "Item" and the menu's templates, and fills
// the hooks through which the garden, the rooms, the creatures and the
// shared windows reach the menu, the shop and the rewards. Called once at
// start-up.
class MenuInstall {
public:
    static void Install();
};

}  // namespace LocalApplication
