#pragma once
// The sources of the layout assets: content/gardens/<layout>.json (one per
// layout, named after its asset) and content/gardens/RoomSettings.json; the
// tables of content/gamedata and the sprite catalogue content/art/sprites.json
// they are checked against; and the compiled files the game reads.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/data/master/OdsTables.h"
#include "tools/gardens/GardenContentValidator.h"

namespace LocalApplication::GardenSources {

// Every layout source and the room settings of a folder, by asset name.
std::optional<nlohmann::json> ReadFolder(const std::filesystem::path& folder, std::vector<std::string>& errors);
// The records of a document that ReadFolder made (a map of asset names to
// sources; "RoomSettings" among them), so tests can break copies of it.
GardenContentValidator::Content Parse(const nlohmann::json& sources, std::vector<std::string>& errors);
// The tables compiled from content/gamedata, unvalidated (the table
// compiler checks them in its own step).
std::optional<OdsTables> ReadTables(const std::filesystem::path& gamedataFolder, std::vector<std::string>& errors);
// The same from table sources already read (GameDataCompiler::ReadSources).
std::optional<OdsTables> CompileTables(const nlohmann::json& gamedataSources, std::vector<std::string>& errors);
// Which sprite names each named atlas of the catalogue lists.
GardenContentValidator::SpriteCatalogue ReadCatalogue(const std::filesystem::path& spritesJson,
                                                      std::vector<std::string>& errors);
// Writes each layout into navmeshFolder and the room settings into
// gamedataFolder, each file named after its asset.
bool Write(const GardenContentValidator::Content& content, const std::filesystem::path& navmeshFolder,
           const std::filesystem::path& gamedataFolder, std::vector<std::string>& errors);

}  // namespace LocalApplication::GardenSources
