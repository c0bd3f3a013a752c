/*
 * Fills the function slots through which the garden and the creatures reach the login cards and
 * the lucky flower, so it has to run before they call them.
 */
#include "game/menu/rewards/RewardsInstall.h"

#include "engine/core/Object.h"
#include "game/creatures/hooks/MenuHooks.h"
#include "game/garden/services/MenuServices.h"
#include "game/menu/rewards/LoginBonusPanel.h"
#include "game/menu/rewards/LoginBonusPanelPrefab.h"
#include "game/menu/rewards/LuckyFlower.h"
#include "game/menu/rewards/LuckyFlowerButton.h"

namespace LocalApplication {

void RewardsInstall::Install() {
    LoginBonusPanelPrefab::Register();
    MenuServices::showMainBonusAsync = &LoginBonusPanel::ShowMainBonusAsync;
    MenuServices::showEventBonusesAsync = &LoginBonusPanel::ShowEventBonusesAsync;
    MenuServices::createLuckyFlowerButton = &LuckyFlowerButton::Create;
    // Scenes without the button (a room, the shop) skip the report.
    MenuHooks::checkDailyFlower = [](const FlowerKindOds& kind) {
        // The button is looked up at each report rather than remembered, so no pointer outlives
        // its scene.
        if (LuckyFlower* lucky = engine::Object::FindObjectOfType<LuckyFlower>()) lucky->CheckDailyFlower(kind);
    };
}

}  // namespace LocalApplication
