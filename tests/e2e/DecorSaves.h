#pragma once
// A garden ready for the goods screen: the background screen's garden (the
// opening lesson over, not expanded, gold, silver, a wall of the rooms'
// scenery and a creature on its plot) with a few goods owned and none of
// them out yet: small and wide floor goods, a goods for walls or floors, a
// planter and the garden basket. Edited in savetool's JSON form.
#include <nlohmann/json.hpp>

#include "e2e/BackgroundSaves.h"

namespace e2e::DecorSaves {

using nlohmann::json;

// Item ids of goods rows: the row id plus 5000.
constexpr int kGoodsItem = 5000;
// Goods rows owned: 1 wide floor, 4 planter, 6 small floor, 17 wall or
// floor, 71 the garden basket.
constexpr int kOwnedGoods[] = {1, 4, 6, 17, 71};

inline json GoodsGarden(json save) {
    save = BackgroundSaves::UnexpandedGarden(std::move(save));
    for (int row : kOwnedGoods) {
        save["ItemCore"].push_back(
            {{"$type", "ItemDataCore"}, {"ItemIdCore", kGoodsItem + row}, {"Count", 1}, {"IsNewCore", false}});
    }
    return save;
}

}  // namespace e2e::DecorSaves
