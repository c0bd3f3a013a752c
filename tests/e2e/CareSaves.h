#pragma once
// The save of a player who cares for a creature: the own creature on the
// favourite space with two blooms (a long one in hole 0) and free holes, a
// creature on plot 0, three held tulips and the mix ticket, every creature
// lesson done (so no tutorial stands in the way of care).
#include "e2e/GardenSaves.h"

namespace e2e::CareSaves {

using nlohmann::json;
namespace saves = GardenSaves;

// The tulip: one hole, the flower of the fixture's blooms.
constexpr int kTulip = 1;
constexpr int kTulipItem = 10000 + kTulip;
constexpr int kHeldTulips = 3;
// Twelve holes in a grid of three columns.
constexpr int kLayout = 5;

inline json Bloom(int length) {
    json flower = saves::Flower(kTulip, saves::kToday - 1, saves::kToday);
    flower["Length"] = length;
    return flower;
}

inline json CareGarden(json save) {
    saves::FinishTutorial(save, saves::kCreatureLessons);
    save["ItemCore"].push_back({{"$type", "ItemDataCore"}, {"ItemIdCore", kTulipItem}, {"Count", kHeldTulips}, {"IsNewCore", false}});
    save["CharaDataCore"].push_back(json::array(
        {saves::Hash(0), {{"$type", "PersonalDataCore"}, {"CharaIdCore", 1}, {"Flowers", {{"0", Bloom(3)}, {"1", Bloom(2)}}},
                          {"HolesIdCore", kLayout}}}));
    save["FavoriteDataCore"] = {{"$type", "FavoriteDataCore"}, {"CharaHashCore", saves::Hash(0)}, {"Feeds", json::array()}};
    saves::PlantCreature(save, 1, 2, kLayout, 0, {{"0", Bloom(2)}});
    saves::EmptyField(save, 1);
    saves::ReceiveCompensations(save, (1u << 1) | (1u << 2));
    save["DailyDataCore"]["DateCore"] = saves::kToday;
    save["DailyDataCore"]["CheckedWither"] = true;
    save["DailyDataCore"]["CheckedLogin"] = true;
    return save;
}

}  // namespace e2e::CareSaves
