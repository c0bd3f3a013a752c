#pragma once
// Saves for the login card's runs: the everyday garden of GardenSaves whose
// daily record is yesterday's, its card already done that day and `loginDay`
// days stamped on the daily card.
#include <nlohmann/json.hpp>
#include <string>

#include "e2e/GardenSaves.h"

namespace e2e::LoginSaves {

using nlohmann::json;

// Progress word of the daily card's counter.
constexpr const char* kLoginDayWord = "1";

inline json YesterdaysGarden(json save, int loginDay) {
    save = GardenSaves::CreatureGarden(std::move(save));
    save["DailyDataCore"]["DateCore"] = GardenSaves::kToday - 1;
    save["DailyDataCore"]["CheckedLogin"] = true;
    save["Progress"][kLoginDayWord] = loginDay;
    return save;
}

inline int LoginDay(const json& save) { return save["Progress"].value(kLoginDayWord, -1); }
inline bool CheckedLogin(const json& save) { return save["DailyDataCore"].value("CheckedLogin", false); }
inline int Gold(const json& save) { return save.value("Gold", -1); }

}  // namespace e2e::LoginSaves
