#pragma once
// A garden ready for decorating: the opening lesson over, the garden not
// expanded yet, gold for the expansion and a background, silver for walls
// and parts, and a creature on its plot. Made from the new game a first run
// writes, edited in savetool's JSON form.
#include <nlohmann/json.hpp>
#include <utility>

#include "e2e/GardenSaves.h"

namespace e2e::BackgroundSaves {

using nlohmann::json;

constexpr int kGold = 500;
constexpr int kSilver = 10000;
// Background 0's gold price: what the expansion costs.
constexpr int kExpandPrice = 30;
// "もみじの おにわ", 2,500 silver, family 1: the list's second garden.
constexpr int kMaple = 3;
constexpr int kMaplePrice = 2500;
// "うみべセット": the seaside family's fence set, 20 gold; its members.
constexpr int kSeasideSet = 1900;
constexpr int kSeasideSetPrice = 20;
constexpr int kSetMembers[] = {1001, 1002};
// Item ids of the scenery tables.
constexpr int kBackgroundItem = 2000;
constexpr int kGardenPartsItem = 100000;
// "れんがの かべ": a wall of family 2, owned from the start here.
constexpr int kBrickWall = 1002;

// The garden's room guidance (progress flag 2) is over, so paying for the
// expansion opens no lesson over the garden.
constexpr std::uint32_t kRoomGuidanceSeen = 1u << 2;

inline json UnexpandedGarden(json save) {
    GardenSaves::FinishTutorial(save, kRoomGuidanceSeen);
    GardenSaves::PlantCreature(save, 0, 0, 0, 0, {{"0", GardenSaves::Flower(1, GardenSaves::kToday - 1, GardenSaves::kToday)}});
    GardenSaves::EmptyField(save, 1);
    GardenSaves::ReceiveCompensations(save, (1u << 1) | (1u << 2));
    save["Gold"] = kGold;
    save["Silver"] = kSilver;
    save["ItemCore"].push_back({{"$type", "ItemDataCore"}, {"ItemIdCore", kBackgroundItem + kBrickWall}, {"Count", 1},
                                {"IsNewCore", false}});
    save["DailyDataCore"]["DateCore"] = GardenSaves::kToday;
    save["DailyDataCore"]["CheckedWither"] = true;
    save["DailyDataCore"]["CheckedLogin"] = true;
    return save;
}

}  // namespace e2e::BackgroundSaves
