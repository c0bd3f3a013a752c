#include "game/menu/shop/ShopScene.h"

namespace LocalApplication {

// The first-visit lessons of the shop; filled in with the shop's tutorial.
engine::Task<void> ShopScene::SellTutorial() { co_return; }
engine::Task<void> ShopScene::BuyTutorial(bool) { co_return; }
engine::Task<void> ShopScene::BackTutorial() { co_return; }

}  // namespace LocalApplication
