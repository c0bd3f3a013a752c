#pragma once
// Goods: furniture creatures play on, and the planters.
#include <string>

#include "game/data/master/GoodsOdsBase.h"

namespace LocalApplication {

class GoodsOds : public GoodsOdsBase<GoodsOds> {
public:
    static constexpr int itemIdOffset = 5000;
    // The goods the garden gives as a present when the opening tutorial ends.
    static constexpr int GardenBasketId = 71;

    using OdsBase::GetData;

    int GoodsId() const override { return id; }
    int ItemId() const override { return id + itemIdOffset; }
    GoodsType Type() const override { return type; }
    GoodsLocation Location() const override { return location; }
    int CharaNum() const override { return charaNum; }
    // Free goods every player owns; scenery rows decide this their own way.
    bool IsDefault() const override { return silver <= 0 && gold <= 0; }
    bool IsConsumption() const override { return false; }
    std::string smallIconName() const override { return "goods_small_" + std::to_string(id); }
    std::string textureName() const override { return "goods_" + std::to_string(id); }

    template <class Self, class V>
    static void VisitColumns(Self& self, V& v) {
        VisitGoodsColumns(self, v);
        v("type", self.type);
        v("charaNum", self.charaNum);
        v("location", self.location);
    }

private:
    GoodsType type = GoodsType::Default;
    int charaNum = 0;
    GoodsLocation location = GoodsLocation::Floor;
};

}  // namespace LocalApplication
