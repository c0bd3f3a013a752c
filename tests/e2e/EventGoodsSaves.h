#pragma once
// Saves of a garden with a marshmallow on its first floor place (a wide
// event treat, over places 0 and 1): the creature garden after every lesson,
// and either the place's free play slot or a finished visit by the group of
// two that comes to marshmallows (its play slot and its creature record).
#include <nlohmann/json.hpp>
#include <string>

#include "e2e/GardenSaves.h"

namespace e2e::EventGoodsSaves {

using nlohmann::json;

constexpr int kSilver = 40;
// The marshmallow: event goods row 1 (goods id 10001, item id 200001).
constexpr int kMarshmallowGoods = 10001;
constexpr int kMarshmallowItem = 200001;
constexpr int kPlace = 0;
// The visiting group 4 (the silver and the gold Pomelin) is recorded under
// kind 104; it leaves 80 to 120 silver and one or two ampoules (item 10).
constexpr int kVisitorRecord = 1;
constexpr int kVisitorKind = 104;
constexpr int kSilverMin = 80, kSilverMax = 120;
constexpr int kAmpouleItem = 10;
// An hour before AppRun::kNow: the two-hour stay is over.
constexpr const char* kVisitEnded = "2023-12-21T02:00:00.0000000Z";

inline json Slot(json chara, const std::string& endTime) {
    return {{"$type", "PlayingDataCore"}, {"CharaCore", std::move(chara)}, {"EndTimeCore", endTime}};
}

// The marshmallow placed and held once; nobody has come yet.
inline json PlacedMarshmallow(json save) {
    save = GardenSaves::CreatureGarden(std::move(save));
    save["Silver"] = kSilver;
    save["ItemCore"].push_back(
        {{"$type", "ItemDataCore"}, {"ItemIdCore", kMarshmallowItem}, {"Count", 1}, {"IsNewCore", false}});
    save["BackgroundDataCore"][std::to_string(0)] = {
        {"$type", "BackgroundData"}, {"Goods", {{std::to_string(kPlace), kMarshmallowGoods}}}, {"Parts", {0, 0, 0}}};
    save["PlayingDataCore"][std::to_string(kPlace)] = json::array({Slot(nullptr, "0001-01-01T00:00:00.0000000")});
    return save;
}

// The same after the group's stay has ended: the present waits.
inline json FinishedVisit(json save) {
    save = PlacedMarshmallow(std::move(save));
    save["PlayingDataCore"][std::to_string(kPlace)] =
        json::array({Slot(GardenSaves::Hash(kVisitorRecord), kVisitEnded)});
    save["CharaDataCore"].push_back(
        json::array({GardenSaves::Hash(kVisitorRecord), {{"$type", "RareCharaDataCore"}, {"CharaIdCore", kVisitorKind}}}));
    return save;
}

}  // namespace e2e::EventGoodsSaves
