#pragma once
// A garden ready for the goods screen: the opening lesson over, the garden
// not expanded, a few goods owned (small and wide floor goods, a goods for
// walls or floors, a planter and the garden basket), a wall of the rooms'
// scenery, gold and silver, and a creature on its plot. None of the goods is
// out yet. Made from the new game a first run writes, edited in savetool's
// JSON form.
#include <nlohmann/json.hpp>

#include "e2e/GardenSaves.h"

namespace e2e::DecorSaves {

using nlohmann::json;

constexpr int kGold = 500;
constexpr int kSilver = 10000;
// Item ids of goods rows: the row id plus 5000.
constexpr int kGoodsItem = 5000;
// Goods rows owned: 1 wide floor, 4 planter, 6 small floor, 17 wall or
// floor, 71 the garden basket.
constexpr int kOwnedGoods[] = {1, 4, 6, 17, 71};
// "れんがの かべ" of the rooms' scenery.
constexpr int kSceneryItem = 2000 + 1002;

inline void Own(json& save, int itemId, int count) {
    save["ItemCore"].push_back({{"$type", "ItemDataCore"}, {"ItemIdCore", itemId}, {"Count", count}, {"IsNewCore", false}});
}

inline json GoodsGarden(json save) {
    GardenSaves::FinishTutorial(save, 0);
    GardenSaves::PlantCreature(save, 0, 0, 0, 0, {{"0", GardenSaves::Flower(1, GardenSaves::kToday - 1, GardenSaves::kToday)}});
    GardenSaves::EmptyField(save, 1);
    GardenSaves::ReceiveCompensations(save, (1u << 1) | (1u << 2));
    save["Gold"] = kGold;
    save["Silver"] = kSilver;
    for (int row : kOwnedGoods) Own(save, kGoodsItem + row, 1);
    Own(save, kSceneryItem, 1);
    save["DailyDataCore"]["DateCore"] = GardenSaves::kToday;
    save["DailyDataCore"]["CheckedWither"] = true;
    save["DailyDataCore"]["CheckedLogin"] = true;
    return save;
}

}  // namespace e2e::DecorSaves
