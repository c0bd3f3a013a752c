#pragma once
// Lookups over both goods tables by goods id, and the shop's goods list.
#include <functional>
#include <vector>

namespace LocalApplication {

class IGoodsOds;

class GoodsLists {
public:
    static constexpr int eventGoodsOffset = 10000;

    // Below 10000 a goods row, else the event goods row of goodsId - 10000.
    static const IGoodsOds* GetGoodsData(int goodsId);
    // Goods rows then event goods rows, in table order; func filters, and
    // checkEvent keeps only rows whose EnableShop holds.
    static std::vector<const IGoodsOds*> GetGoodsDataList(bool checkEvent);
    static std::vector<const IGoodsOds*> GetGoodsDataList(const std::function<bool(const IGoodsOds&)>& func,
                                                          bool checkEvent);
    static std::vector<const IGoodsOds*> GetShopGoodsDataList();
    static int GoodsComparer(const IGoodsOds* a, const IGoodsOds* b);
};

}  // namespace LocalApplication
