#pragma once
// Saves for the daily rewards' runs, made from the everyday garden of
// GardenSaves.
#include <nlohmann/json.hpp>
#include <string>

#include "e2e/GardenSaves.h"

namespace e2e::LoginSaves {

using nlohmann::json;

// Progress word of the daily card's counter.
constexpr const char* kLoginDayWord = "1";

// The daily record is yesterday's, its card already done that day, and
// `loginDay` days are stamped on the daily card.
inline json YesterdaysGarden(json save, int loginDay) {
    save = GardenSaves::CreatureGarden(std::move(save));
    save["DailyDataCore"]["DateCore"] = GardenSaves::kToday - 1;
    save["DailyDataCore"]["CheckedLogin"] = true;
    save["Progress"][kLoginDayWord] = loginDay;
    return save;
}

// The everyday garden of today, its lucky flower `kind` grown and waiting
// to be stamped until `limitDate` (yyyymmdd).
inline json ClearedLuckyFlower(json save, int kind, int limitDate) {
    save = GardenSaves::CreatureGarden(std::move(save));
    save["LuckyFlowerCore"] = {
        {"$type", "LuckyFlowerDataCore"}, {"LuckyFlowerCore", kind}, {"LimitDateCore", limitDate}, {"StateCore", 2}};
    return save;
}

inline int LoginDay(const json& save) { return save["Progress"].value(kLoginDayWord, -1); }
inline bool CheckedLogin(const json& save) { return save["DailyDataCore"].value("CheckedLogin", false); }
inline int Gold(const json& save) { return save.value("Gold", -1); }
inline int LuckyFlowerState(const json& save) { return save["LuckyFlowerCore"].value("StateCore", -1); }
inline int LuckyFlowerLimit(const json& save) { return save["LuckyFlowerCore"].value("LimitDateCore", -1); }

}  // namespace e2e::LoginSaves
