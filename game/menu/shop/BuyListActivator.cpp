#include "game/menu/shop/BuyListActivator.h"

namespace LocalApplication {

void ShopScene::BuyListActivator::Activate() { ListActivator::Activate(); }
void ShopScene::BuyListActivator::Deactivate() { ListActivator::Deactivate(); }
void ShopScene::BuyListActivator::CreateCounter(engine::GameObject*, const Rows&) {}
void ShopScene::BuyListActivator::SetData(const Rows&) {}
engine::Task<void> ShopScene::BuyListActivator::CheckPageAsync(engine::CancellationToken) { co_return; }
void ShopScene::BuyListActivator::ShowPageText() {}
int ShopScene::BuyListActivator::PageCount(int rows) { return (rows + CellsPerPage - 1) / CellsPerPage; }
std::string ShopScene::BuyListActivator::PageText(int, int) { return {}; }
ShopScene::BuyListActivator::Layout ShopScene::BuyListActivator::LayoutFor(float, float) { return {}; }
void ShopScene::BuyListActivator::RewindList() {}
int ShopScene::BuyListActivator::CurrentPage() const { return 1; }

}  // namespace LocalApplication
