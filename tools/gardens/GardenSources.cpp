/*
 * Carries layout content from JSON text to records and on to packed bytes. ReadFolder gathers a
 * folder into one object keyed by file name, Parse turns that object into typed records through
 * LayoutJson::Read, and Write packs the records into files. On the side, ReadTables and
 * ReadCatalogue load what the records are checked against. Failures are appended to the caller's
 * error list, and ReadFolder and ReadTables give no value while that list holds anything, earlier
 * entries included.
 */
#include "tools/gardens/GardenSources.h"

#include <fstream>
#include <sstream>

#include "engine/device/AtomicFile.h"
#include "game/data/master/OdsReader.h"
#include "tools/gamedata/GameDataCompiler.h"
#include "tools/gardens/LayoutJson.h"

namespace LocalApplication::GardenSources {
namespace {

// The last argument of parse turns exceptions off, so malformed text comes back as a discarded
// value and becomes a message like an unreadable file does.
std::optional<nlohmann::json> ParseFile(const std::filesystem::path& file, std::vector<std::string>& errors) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        errors.push_back(file.string() + ": cannot read");
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    auto value = nlohmann::json::parse(text.str(), nullptr, false);
    if (value.is_discarded()) {
        errors.push_back(file.string() + ": not JSON");
        return std::nullopt;
    }
    return value;
}

bool WriteFile(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes,
               std::vector<std::string>& errors) {
    std::error_code ec;
    // The error_code form does not throw when the folder cannot be made. The code is not looked
    // at, so the result rests on the write below.
    std::filesystem::create_directories(file.parent_path(), ec);
    if (const auto error = engine::AtomicFile::Write(
            file, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
            engine::FileAccess::Shared)) {
        errors.push_back("cannot write " + file.string() + ": " + error.message());
        return false;
    }
    return true;
}

}  // namespace

std::optional<nlohmann::json> ReadFolder(const std::filesystem::path& folder, std::vector<std::string>& errors) {
    std::error_code ec;
    nlohmann::json sources = nlohmann::json::object();
    // With ec given, a folder that cannot be opened yields an empty range instead of throwing. The
    // loop is then skipped and ec is reported after it.
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        if (entry.path().extension() != ".json") continue;
        // The key is the name without ".json", so Garden_A.json is stored as "Garden_A". A file
        // that fails only adds its message, and the rest are still read.
        if (auto value = ParseFile(entry.path(), errors)) sources[entry.path().stem().string()] = std::move(*value);
    }
    if (ec) errors.push_back(folder.string() + ": cannot list: " + ec.message());
    if (!errors.empty()) return std::nullopt;
    return sources;
}

GardenContentValidator::Content Parse(const nlohmann::json& sources, std::vector<std::string>& errors) {
    GardenContentValidator::Content content;
    bool hasSettings = false;
    for (const auto& [name, source] : sources.items()) {
        if (name == RoomSettings::assetName) {
            hasSettings = true;
            LayoutJson::Read(source, content.roomSettings, name, errors);
        } else if (name.rfind("Garden_", 0) == 0) {
            // The record is created by the lookup and stays in the map even when Read reports
            // errors, so the content is usable only if errors is still empty.
            LayoutJson::Read(source, content.layouts[name], name, errors);
        } else {
            errors.push_back(name + ": neither a garden layout (Garden_...) nor " + RoomSettings::assetName);
        }
    }
    if (!hasSettings) errors.push_back(std::string("no ") + RoomSettings::assetName);
    return content;
}

std::optional<OdsTables> ReadTables(const std::filesystem::path& gamedataFolder, std::vector<std::string>& errors) {
    const auto sources = GameDataCompiler::ReadSources(gamedataFolder, errors);
    // Sources that were read with errors are not compiled, which keeps follow-on messages out of
    // the list.
    if (!errors.empty()) return std::nullopt;
    return CompileTables(sources, errors);
}

std::optional<OdsTables> CompileTables(const nlohmann::json& gamedataSources, std::vector<std::string>& errors) {
    const auto assets = GameDataCompiler::Compile(gamedataSources, errors, false);
    if (!assets) return std::nullopt;
    OdsTables tables;
    if (!OdsReader::ReadData(assets->data, tables, errors)) return std::nullopt;
    return tables;
}

GardenContentValidator::SpriteCatalogue ReadCatalogue(const std::filesystem::path& spritesJson,
                                                      std::vector<std::string>& errors) {
    GardenContentValidator::SpriteCatalogue catalogue;
    const auto document = ParseFile(spritesJson, errors);
    if (!document) return catalogue;
    const auto atlases = document->find("atlases");
    if (atlases == document->end() || !atlases->is_object()) {
        errors.push_back(spritesJson.string() + ": no \"atlases\"");
        return catalogue;
    }
    for (const auto& [atlas, body] : atlases->items()) {
        // The entry is made before the body is looked at, so an atlas without a sprite list is
        // still known, with an empty set.
        auto& names = catalogue[atlas];
        if (!body.is_object() || !body.contains("sprites") || !body["sprites"].is_array()) continue;
        for (const auto& sprite : body["sprites"]) {
            // A sprite may be a plain string or an object with a "name"; other forms are passed
            // over, and the set merges repeated names.
            if (sprite.is_string()) names.insert(sprite.get<std::string>());
            if (sprite.is_object() && sprite.contains("name") && sprite["name"].is_string()) {
                names.insert(sprite["name"].get<std::string>());
            }
        }
    }
    return catalogue;
}

bool Write(const GardenContentValidator::Content& content, const std::filesystem::path& navmeshFolder,
           const std::filesystem::path& gamedataFolder, std::vector<std::string>& errors) {
    bool ok = true;
    // &= does not short-circuit, so a failed file leaves ok false while the remaining ones are
    // still written and report their own errors.
    for (const auto& [name, layout] : content.layouts) ok &= WriteFile(navmeshFolder / name, LayoutJson::Pack(layout), errors);
    ok &= WriteFile(gamedataFolder / RoomSettings::assetName, LayoutJson::Pack(content.roomSettings), errors);
    return ok;
}

}  // namespace LocalApplication::GardenSources
