#include "game/menu/dialogs/AppUtilBuy.h"

namespace LocalApplication::AppUtil {

engine::RectTransform* CheckBuy(const IShopOds&, BuyAction) { return nullptr; }

int MaxBuyCount(const IShopOds&, long long, long long) { return 1; }

}  // namespace LocalApplication::AppUtil
