/*
 * Puts the goods and event goods tables behind one range of ids and one list. The shop list is the
 * combined list filtered twice, by IsOnSale and by each row's EnableShop. Results point at the
 * table rows.
 */
#include "game/data/master/GoodsLists.h"

#include "game/data/master/BackgroundOds.h"
#include "game/data/master/EventGoodsOds.h"
#include "game/data/master/GoodsOds.h"
#include "game/data/master/MasterEnvironment.h"

namespace LocalApplication {
namespace {

bool IsOnSale(const IGoodsOds& goods) {
    if (goods.Silver() <= 0 && goods.Gold() <= 0) return false;
    const int release = goods.ReleaseTiming();
    // Goods need a positive price before this point. Release -1 is open at once, 0 waits for
    // progress flag 0, and another value names a background that must exist and be owned.
    if (release == -1) return true;
    if (release == 0) return MasterEnvironment::isProgressFlag(0);
    return BackgroundOds::IsContainsData(release) &&
           MasterEnvironment::isHaveItem(release + BackgroundOds::itemIdOffset);
}

}  // namespace

const IGoodsOds* GoodsLists::GetGoodsData(int goodsId) {
    // 9999 is a goods id; 10003 reads event row 3.
    if (goodsId < eventGoodsOffset) return GoodsOds::GetData(goodsId);
    return EventGoodsOds::GetData(goodsId - eventGoodsOffset);
}

std::vector<const IGoodsOds*> GoodsLists::GetGoodsDataList(bool checkEvent) {
    return GetGoodsDataList(nullptr, checkEvent);
}

std::vector<const IGoodsOds*> GoodsLists::GetGoodsDataList(const std::function<bool(const IGoodsOds&)>& func,
                                                            bool checkEvent) {
    std::vector<const IGoodsOds*> list;
    auto add = [&](const IGoodsOds& goods) {
        // An empty func lets every row through, which the overload above relies on.
        if (func && !func(goods)) return;
        if (checkEvent && !goods.EnableShop()) return;
        list.push_back(&goods);
    };
    for (const auto& row : GoodsOds::Table()) add(row);
    for (const auto& row : EventGoodsOds::Table()) add(row);
    return list;
}

std::vector<const IGoodsOds*> GoodsLists::GetShopGoodsDataList() { return GetGoodsDataList(IsOnSale, true); }

int GoodsLists::GoodsComparer(const IGoodsOds* a, const IGoodsOds* b) {
    return OdsCompareBy(a, b, [](const IGoodsOds& goods) { return goods.SortId(); });
}

}  // namespace LocalApplication
