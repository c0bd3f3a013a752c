#pragma once
// Reads of a save in savetool's JSON form that several runs check.
#include <nlohmann/json.hpp>

namespace e2e::SaveQueries {

using nlohmann::json;

// The creature record with that id, or null.
inline const json* CreatureRecord(const json& save, int id) {
    for (const auto& pair : save["CharaDataCore"])
        if (pair.is_array() && pair.size() == 2 && pair[0].value("DataIdCore", -2) == id) return &pair[1];
    return nullptr;
}

// How many of the item the player holds.
inline int ItemCount(const json& save, int itemId) {
    for (const auto& item : save["ItemCore"])
        if (item.value("ItemIdCore", -1) == itemId) return item.value("Count", 0);
    return 0;
}

}  // namespace e2e::SaveQueries
