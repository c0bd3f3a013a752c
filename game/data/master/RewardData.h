#pragma once
// A reward as the tables give it: what, which candidates, how many, and the
// silver paid instead when the item is already at its maximum.
#include <vector>

namespace LocalApplication {

enum class RewardType : int {
    None = -1,
    Gold = 0,
    Silver = 1,
    Seed = 2,
    Goods = 3,
    Item = 4,
    FlowerKind = 5,
    EventGoods = 6,
    FlowerVariation = 7,
};

struct RewardData {
    RewardType type = RewardType::None;
    std::vector<int> ids;
    int min = 0;
    int max = 0;
    int silver = 0;

    template <class Self, class V>
    static void VisitColumns(Self& self, V& v) {
        v("type", self.type);
        v("ids", self.ids);
        v("min", self.min);
        v("max", self.max);
        v("silver", self.silver);
    }
};

}  // namespace LocalApplication
