#pragma once
// Serves table assets compiled from an in-memory source document, so a test
// sets up exactly the rows it talks about; restores the built tables and the
// default environment afterwards.
#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>

#include "game/data/master/MasterAssetSource.h"
#include "game/data/master/MasterEnvironment.h"
#include "tools/gamedata/GameDataCompiler.h"

namespace LocalApplication::Testing {

inline void ServeAssets(const std::map<std::string, std::vector<std::uint8_t>>& assets) {
    MasterAssetSource::SetAssetSource([assets](std::string_view name) -> std::optional<std::vector<std::uint8_t>> {
        const auto it = assets.find(std::string(name));
        if (it == assets.end()) return std::nullopt;
        return it->second;
    });
}

// Compiles without validation: fixtures may break rules on purpose.
inline void ServeTables(const nlohmann::json& sources) {
    std::vector<std::string> errors;
    const auto assets = GameDataCompiler::Compile(sources, errors, false);
    ASSERT_TRUE(assets.has_value()) << (errors.empty() ? "" : errors.front());
    ServeAssets({{"data", assets->data},
                 {"MatchingTable", assets->matchingTable},
                 {"FlowerRarity", assets->flowerRarity}});
}

// All messages, one a line, for failure output and substring checks.
inline std::string Joined(const std::vector<std::string>& errors) {
    std::string all;
    for (const auto& e : errors) all += e + "\n";
    return all;
}

class MasterTablesTest : public ::testing::Test {
protected:
    void TearDown() override {
        MasterAssetSource::ResetAssetSource();
        MasterEnvironment::Reset();
    }
};

}  // namespace LocalApplication::Testing
