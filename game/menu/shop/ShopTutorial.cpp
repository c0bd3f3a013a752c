#include "game/menu/shop/ShopScene.h"

namespace LocalApplication {

// The first-visit lessons of the shop; filled in with the shop's tutorial.
void ShopScene::SellTutorial() {}
void ShopScene::BuyTutorial() {}
void ShopScene::BackTutorial() {}

}  // namespace LocalApplication
