#pragma once
// The save of a shop visit: the small garden after every lesson (five small
// seeds held) with some silver and gold and a few clovers to sell.
#include <nlohmann/json.hpp>

#include "e2e/GardenSaves.h"

namespace e2e::ShopSaves {

using nlohmann::json;

constexpr int kSilver = 500;
constexpr int kGold = 20;
// "みつばのクローバー" (kind 1104, variation 51) as an item; it sells for 2.
constexpr int kCloverItem = 10051;
constexpr int kCloverPrice = 2;
constexpr int kClovers = 3;
// Seed 1 ("ちいさなたね") costs 20 silver.
constexpr int kSmallSeedPrice = 20;

inline json ShopGarden(json save) {
    save = GardenSaves::CreatureGarden(std::move(save));
    save["Silver"] = kSilver;
    save["Gold"] = kGold;
    save["ItemCore"].push_back(
        {{"$type", "ItemDataCore"}, {"ItemIdCore", kCloverItem}, {"Count", kClovers}, {"IsNewCore", false}});
    return save;
}

}  // namespace e2e::ShopSaves
