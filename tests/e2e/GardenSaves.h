#pragma once
// Saves of players who have been in the garden for a while, made from the
// new game a first run writes (so the support number, the times and every
// default member are the game's own) and edited in the JSON form of
// savetool. The days are the game's day numbers: days since 0001-01-01.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

namespace e2e::GardenSaves {

using nlohmann::json;

// Progress flags of word 0 and the words the game keeps beside it.
constexpr std::uint32_t kExpandGarden = 1u << 0;
constexpr std::uint32_t kRoomTutorial = 1u << 2;
constexpr std::uint32_t kTermsAgree = 1u << 31;
constexpr const char* kCompensationWord = "90";
// The first row of item type 3: held, the opening lesson is over.
constexpr int kTutorialItem = 30;
// 2023-12-21, the day of AppRun::kNow.
constexpr int kToday = 738874;

inline json Hash(int id) { return {{"$type", "CharaHashCore"}, {"DataIdCore", id}}; }

inline json Flower(int variation, int createdDay, int wateredDay) {
    return {{"$type", "FlowerDataCore"}, {"FlowerIdCore", variation}, {"Length", 2}, {"GrowthedType", 0},
            {"CreatedDate", createdDay}, {"WateredDate", wateredDay}};
}

// A creature of kind `kind` with `holes` (a HolesData layout) on plot `field`.
inline void PlantCreature(json& save, int id, int kind, int holes, int field, json flowers) {
    save["CharaDataCore"].push_back(json::array(
        {Hash(id), {{"$type", "PersonalDataCore"}, {"CharaIdCore", kind}, {"Flowers", std::move(flowers)},
                    {"HolesIdCore", holes}}}));
    save["FieldDataCore"][std::to_string(field)] = {
        {"$type", "FieldDataCore"}, {"FeedId", -1}, {"CharaHashCore", Hash(id)}, {"Time", "0001-01-01T00:00:00.0000000"}};
}

inline void EmptyField(json& save, int field) {
    save["FieldDataCore"][std::to_string(field)] = {
        {"$type", "FieldDataCore"}, {"FeedId", -1}, {"CharaHashCore", nullptr}, {"Time", "0001-01-01T00:00:00.0000000"}};
}

inline void SetFlags(json& save, std::uint32_t flags) {
    save["Progress"]["0"] = static_cast<std::int32_t>(kTermsAgree | flags);
}

// Compensation rows 1 and 2 are open at kNow; `received` is a bit per id.
inline void ReceiveCompensations(json& save, std::uint32_t received) { save["Progress"][kCompensationWord] = received; }

// The opening lesson done: its ticket held, the terms agreed.
inline void FinishTutorial(json& save, std::uint32_t flags) {
    SetFlags(save, flags);
    save["ItemCore"].push_back({{"$type", "ItemDataCore"}, {"ItemIdCore", kTutorialItem}, {"Count", 1}, {"IsNewCore", false}});
}

inline void AddPresent(json& save, const std::string& id, const std::string& name, const std::string& sent) {
    save["InBoxPresentsCore"].push_back(
        {{"$type", "ShareDataCore"},
         {"VersionCore", 1},
         {"CharaCore",
          {{"$type", "PresentDataCore"}, {"PresentIdCore", id}, {"CharaIdCore", 1}, {"Name", name},
           {"FlowersCore", {{"0", Flower(1, kToday - 1, 0)}}}, {"HolesIdCore", 0},
           {"RecieveTimeCore", "0001-01-01T00:00:00.0000000"}}},
         {"WrappingCore", json::array()},
         {"ShareTimeCore", sent},
         {"IsReverseCore", false}});
}

// The small garden after the lesson: a creature whose tulip bloomed and was
// last watered three days before kNow (withered), an empty second plot,
// compensation 2 still to pay (1 paid), and a present in the box.
inline json SmallGardenDay(json save) {
    FinishTutorial(save, 0);
    PlantCreature(save, 0, 0, 0, 0, {{"0", Flower(1, kToday - 4, kToday - 3)}});
    EmptyField(save, 1);
    ReceiveCompensations(save, 1u << 1);
    AddPresent(save, "8f9b6a52-3c1d-4e7f-9a2b-0c1d2e3f4a5b", "ぽめ", "2023-12-20T08:00:00.0000000Z");
    // The day's login card was taken earlier; the other daily dialogs are due.
    save["DailyDataCore"]["CheckedLogin"] = true;
    return save;
}

// An expanded garden on background `background` after the room lesson: a
// creature with six bloomed four-leaf clovers (variation 52) and six
// foxtails (variation 54), watered today, which gives each guest its
// highest chance (30 %); the day's dialogs already seen, nothing to pay.
inline json ExpandedGarden(json save, int background) {
    FinishTutorial(save, kExpandGarden | kRoomTutorial);
    save["CurrentBackground"] = background;
    json flowers = json::object();
    for (int hole = 0; hole < 12; ++hole) flowers[std::to_string(hole)] = Flower(hole < 6 ? 52 : 54, kToday - 1, kToday);
    PlantCreature(save, 0, 1, 5, 0, std::move(flowers));
    for (int field = 1; field < 4; ++field) EmptyField(save, field);
    ReceiveCompensations(save, (1u << 1) | (1u << 2));
    save["DailyDataCore"]["DateCore"] = kToday;
    save["DailyDataCore"]["CheckedWither"] = true;
    save["DailyDataCore"]["CheckedLogin"] = true;
    return save;
}

// Progress flags 1 to 15: the lessons of the creatures' modes, the survey,
// the care screens, the favourite space and the feed box are over.
constexpr std::uint32_t kCreatureLessons = 0xFFFEu;
// "ちいさなたね": seed 1 as an item.
constexpr int kSmallSeedItem = 1001;

// The small garden after every lesson: an own creature with free holes (a
// tulip on hole 0 of layout 5) on the favourite space, both plots empty,
// five small seeds, the day's dialogs and gifts done.
inline json CreatureGarden(json save) {
    FinishTutorial(save, kCreatureLessons);
    save["ItemCore"].push_back(
        {{"$type", "ItemDataCore"}, {"ItemIdCore", kSmallSeedItem}, {"Count", 5}, {"IsNewCore", false}});
    save["CharaDataCore"].push_back(json::array(
        {Hash(0), {{"$type", "PersonalDataCore"}, {"CharaIdCore", 1}, {"Flowers", {{"0", Flower(1, kToday - 1, kToday)}}},
                   {"HolesIdCore", 5}}}));
    save["FavoriteDataCore"] = {{"$type", "FavoriteDataCore"}, {"CharaHashCore", Hash(0)}, {"Feeds", json::array()}};
    EmptyField(save, 0);
    EmptyField(save, 1);
    ReceiveCompensations(save, (1u << 1) | (1u << 2));
    save["DailyDataCore"]["DateCore"] = kToday;
    save["DailyDataCore"]["CheckedWither"] = true;
    save["DailyDataCore"]["CheckedLogin"] = true;
    return save;
}

}  // namespace e2e::GardenSaves
