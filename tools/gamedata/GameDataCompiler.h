#pragma once
// Turns the JSON sources of content/gamedata into the table assets of the
// game-data bundle, and refuses tables that break a rule the game relies on.
//
// Authoring conveniences the sources may use, rewritten on the way:
//   "xxxText": "日本語"        -> "xxxHash": [longHash, intHash]
//   "xxxTexts": ["…", "…"]    -> "xxxHashes": [[…], […]]
//   "color"/"likeColors" by name ("red", "sp2") -> the 16-bit colour code
//   "combination": ["red", "blue"]             -> the pair code
//   "time": "1d2h30m"        -> "ticks" (100 ns)
//   "season": "summer"       -> its number
//   kind "rarity" counted from 1 -> stored from 0
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace LocalApplication {

class GameDataCompiler {
public:
    struct Assets {
        std::vector<std::uint8_t> data;
        std::vector<std::uint8_t> matchingTable;
        std::vector<std::uint8_t> flowerRarity;
        std::vector<std::uint8_t> holesData;
        std::vector<std::uint8_t> supportSetting;
        // [bin 16 IV, bin 16 key] of the gift links' cipher.
        std::vector<std::uint8_t> secretConst;
        // Every Japanese text of the tables with its hash, for the
        // localisation table.
        std::string texts;
    };

    // One document: each table file's content under its file's stem.
    static nlohmann::json ReadSources(const std::filesystem::path& folder, std::vector<std::string>& errors);
    // Rewrites, packs and (unless told not to) validates the sources; the
    // assets only when there was no error.
    static std::optional<Assets> Compile(const nlohmann::json& sources, std::vector<std::string>& errors,
                                         bool validate = true);
    static bool Write(const Assets& assets, const std::filesystem::path& folder, std::vector<std::string>& errors);
};

}  // namespace LocalApplication
