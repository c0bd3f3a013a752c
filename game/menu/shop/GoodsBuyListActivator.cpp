#include "game/menu/shop/GoodsBuyListActivator.h"

namespace LocalApplication {

void ShopScene::GoodsBuyListActivator::Create(engine::GameObject*) {}
void ShopScene::GoodsBuyListActivator::Activate() { BuyListActivator::Activate(); }
ShopScene::BuyListActivator::Rows ShopScene::GoodsBuyListActivator::GetRows() { return {}; }

}  // namespace LocalApplication
