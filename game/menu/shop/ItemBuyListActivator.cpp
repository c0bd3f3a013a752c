#include "game/menu/shop/ItemBuyListActivator.h"

namespace LocalApplication {

void ShopScene::ItemBuyListActivator::Create(engine::GameObject*) {}
ShopScene::BuyListActivator::Rows ShopScene::ItemBuyListActivator::GetRows() { return {}; }

}  // namespace LocalApplication
