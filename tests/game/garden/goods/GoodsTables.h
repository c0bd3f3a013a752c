#pragma once
// The goods tests' master tables: a test's own rows compiled as the build
// compiles ours and served as the game-data assets, with the few rows every
// table set needs (default backgrounds, one hole layout, support settings).
#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "game/data/master/MasterAssetSource.h"
#include "tools/gamedata/GameDataCompiler.h"

namespace LocalApplication::goodstest {

// Adds the rows every table set needs to the test's own.
inline nlohmann::json WithBaseRows(nlohmann::json tables) {
    tables["backgrounds"] = nlohmann::json::parse(
        R"([{"id": 0, "gold": -1, "silver": -1}, {"id": 1, "gold": 10, "silver": -1},
            {"id": 1000, "gold": -1, "silver": -1, "partsKind": 1}])");
    tables["HolesData"] = nlohmann::json::parse(
        R"({"layouts": [{"index": 0, "poses": [[-0.3, -0.6], [-0.3, 0], [-0.3, 0.6], [0.3, -0.6], [0.3, 0], [0.3, 0.6]], "multis": []}]})");
    tables["SupportSetting"] = nlohmann::json::parse(R"({"chars": "ABCDEFGHJKLMNPQRSTUVWXYZ23456789", "supportIdLength": 10})");
    return tables;
}

// Compiles the rows and serves them until ResetTables.
inline ::testing::AssertionResult UseTables(const nlohmann::json& rows) {
    std::vector<std::string> errors;
    const auto assets = GameDataCompiler::Compile(WithBaseRows(rows), errors, false);
    if (!assets) return ::testing::AssertionFailure() << (errors.empty() ? "no assets" : errors.front());
    const std::map<std::string, std::vector<std::uint8_t>> files{
        {"data", assets->data}, {"HolesData", assets->holesData}, {"SupportSetting", assets->supportSetting}};
    MasterAssetSource::SetAssetSource([files](std::string_view name) -> std::optional<std::vector<std::uint8_t>> {
        const auto it = files.find(std::string(name));
        if (it == files.end()) return std::nullopt;
        return it->second;
    });
    return ::testing::AssertionSuccess();
}

inline void ResetTables() { MasterAssetSource::ResetAssetSource(); }

}  // namespace LocalApplication::goodstest
