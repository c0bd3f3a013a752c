#include "game/menu/shop/ShopContent.h"

namespace LocalApplication {

void ShopContent::Click() {}
std::string ShopContent::GetPriceString(int) { return "-"; }
bool ShopContent::IsOutSeasonSeed(const IShopOds*) { return false; }
const IShopOds* ShopContent::ShownGrade(const IShopOds* row) { return row; }
const IShopOds* ShopContent::NextGrade(const IShopOds*) { return nullptr; }
bool ShopContent::IsSoldOut(const IShopOds*) { return false; }
std::vector<std::string> ShopContent::TypeIconSprites(const IShopOds*) { return {}; }
void ShopContent::OnBought(int) {}
void ShopContent::ChangeContent() {}
void ShopContent::OnDestroy() {}
void ShopContent::ShowPrices(bool) {}
void ShopContent::CheckSoldOut() {}
void ShopContent::ShowGoodsParts() {}
void ShopContent::CancelNewWait() {}
engine::Task<void> ShopContent::WaitNewMark(std::shared_ptr<engine::CancellationTokenSource>) { co_return; }

}  // namespace LocalApplication
