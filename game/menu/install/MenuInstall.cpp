#include "game/menu/install/MenuInstall.h"

#include <utility>

#include "game/creatures/hooks/MenuHooks.h"
#include "game/garden/goods/GoodsHooks.h"
#include "game/garden/goods/GoodsSorter.h"
#include "game/menu/MenuEnvironment.h"
#include "game/menu/MenuButtonInstall.h"
#include "game/menu/MoneyFramesPrefab.h"
#include "game/menu/dialogs/AppUtilBuy.h"
#include "game/menu/dialogs/AppUtilGuidance.h"
#include "game/menu/dialogs/AppUtilReward.h"
#include "game/menu/items/ItemSceneBuilder.h"
#include "game/menu/rewards/RewardsInstall.h"
#include "game/menu/shop/SellContentPrefab.h"
#include "game/menu/shop/ShopSceneBuilder.h"

namespace LocalApplication {

void MenuInstall::Install() {
    RewardsInstall::Install();
    MenuButtonInstall::Install();
    // The currency counters of the garden, the rooms and the shop.
    MoneyFramesPrefab::Install();
    // The inventory scene and its cells; the sell tab's cells.
    ItemSceneBuilder::Register();
    SellContentPrefab::Register();
    // The shop scene, its shelf cells, and the menu's way in.
    ShopSceneBuilder::Register();
    // The seed window and the feed box buy a seed none of is held here.
    MenuHooks::checkBuy = [](const IShopOds& row, std::function<void(int)> onBought) {
        AppUtil::CheckBuy(row, std::move(onBought));
    };
    // The watering and withered-flower hints.
    MenuHooks::openGuidancePopup = [](const std::string& text, int flagId) {
        AppUtil::OpenGuidancePopup(text, flagId);
    };
    // Event goods grant a finished visit's rewards.
    GoodsHooks::setReward = &AppUtil::SetReward;
    // The goods lists of the inventory and the shop share the garden's sorter.
    MenuEnvironment::openGoodsSorter = [](LocalizationText* orderText, LocalizationText* filterText) {
        GoodsSorter::Open(orderText, filterText);
    };
    MenuEnvironment::sortGoods = [](const MenuEnvironment::GoodsList& list) {
        return GoodsSorter::instance().Sort(list);
    };
    MenuEnvironment::openGoodsSortWindow = [] { return GoodsSorter::instance().OpenSortWindow(); };
}

}  // namespace LocalApplication
