/*
 * Compiles the JSON table sources into the packed assets that the game loads. ReadSources gathers
 * a folder into one object keyed by file name; Compile rewrites the authoring forms through
 * SourceRewriter, checks columns, packs, reads the packed bytes back and optionally validates
 * them; Write puts the results on disk. One SourceRewriter serves a whole Compile, so the texts of
 * the different tables end up in one list. Problems are appended to the caller's errors, and
 * Compile returns nothing if it added any, so a partly compiled set does not reach Write.
 */
#include "tools/gamedata/GameDataCompiler.h"

#include <fstream>
#include <map>
#include <regex>

#include "engine/codec/Base64.h"
#include "engine/codec/MsgPackWriter.h"
#include "engine/device/AtomicFile.h"
#include "game/core/LocalizationHash.h"
#include "game/data/master/FlowerRarity.h"
#include "game/data/master/HoleLayoutTable.h"
#include "game/data/master/MatchingTable.h"
#include "game/data/master/OdsReader.h"
#include "game/data/master/OdsTables.h"
#include "game/data/master/OdsValidator.h"
#include "tools/gamedata/JsonPacker.h"
#include "tools/gamedata/SourceColumns.h"

namespace LocalApplication {
namespace {

using nlohmann::json;

// Source files that are not tables of OdsTables. Compile handles each by its own code; a name in
// neither list is reported as an unknown table.
const char* const standaloneNames[] = {"MatchingTable", "FlowerRarity", "HolesData", "SupportSetting", "SecretConst"};

// The text must be longer than the ending, so a key that is just "Text" does not match and a
// renamed key keeps a stem.
bool EndsWith(const std::string& text, const std::string& end) {
    return text.size() > end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// Takes a plain colour name or "sp" with a number from 1 to 255, so "sp12" is special colour 12
// while "sp0" and "sp300" are refused. At most three digits match, which keeps stoi within range.
std::optional<FlowerColor> ColorByName(const std::string& name) {
    static const std::map<std::string, std::uint8_t> names = {
        {"none", 0}, {"red", 1},    {"pink", 2},  {"blue", 3},  {"purple", 4},
        {"yellow", 5}, {"orange", 6}, {"white", 7}, {"black", 8}, {"green", 9}};
    if (const auto it = names.find(name); it != names.end()) return FlowerColor(it->second);
    static const std::regex special("sp([0-9]{1,3})");
    std::smatch match;
    if (std::regex_match(name, match, special)) {
        const int number = std::stoi(match[1]);
        if (number >= 1 && number <= 255) return FlowerColor(static_cast<std::uint8_t>(number), true);
    }
    return std::nullopt;
}

// Adds up number and unit pairs in ticks of 100 nanoseconds. "1d2h30m" gives 864,000,000,000 +
// 72,000,000,000 + 18,000,000,000 = 954,000,000,000. The order of units is free, and a repeated
// unit is simply added again.
std::optional<std::int64_t> TicksOf(const std::string& text) {
    static const std::regex part("([0-9]+)(d|h|m|s)");
    if (text.empty()) return std::nullopt;
    std::int64_t ticks = 0;
    std::size_t consumed = 0;
    for (std::sregex_iterator it(text.begin(), text.end(), part), end; it != end; ++it) {
        // The regex search would skip over characters that do not match, so each part must begin
        // where the last one ended. "1d 2h" fails here because of the space.
        if (static_cast<std::size_t>(it->position()) != consumed) return std::nullopt;
        consumed += static_cast<std::size_t>(it->length());
        const std::int64_t n = std::stoll((*it)[1]);
        const char unit = (*it)[2].str()[0];
        const std::int64_t perUnit = unit == 'd' ? 864'000'000'000LL
                                     : unit == 'h' ? 36'000'000'000LL
                                     : unit == 'm' ? 600'000'000LL
                                                   : 10'000'000LL;
        ticks += n * perUnit;
    }
    // Catches a tail without a unit: in "2h30" only 2 of the 4 characters are consumed.
    if (consumed != text.size()) return std::nullopt;
    return ticks;
}

std::optional<int> SeasonByName(const std::string& name) {
    static const std::map<std::string, int> names = {
        {"allYear", 0}, {"spring", 1}, {"summer", 2}, {"autumn", 3}, {"winter", 4}};
    const auto it = names.find(name);
    if (it == names.end()) return std::nullopt;
    return it->second;
}

// Turns the forms that are convenient to write, such as texts, colour names, durations and
// seasons, into the values that get packed. It throws on a bad value, with the row in the message,
// and Compile turns that into an error.
class SourceRewriter {
public:
    // Every non-empty text hashed so far, across all tables. The map drops duplicates and keeps
    // the texts sorted, so the list comes out in the same order whatever order the tables are read
    // in.
    std::map<std::string, LocalizationHash> texts;

    // The packed tables carry the pair [longHash, intHash] instead of the text. An empty text is
    // hashed as well but is left out of the list.
    json Hash(const json& text, const std::string& where) {
        if (!text.is_string()) throw std::runtime_error(where + ": a text must be a string");
        const auto value = text.get<std::string>();
        const LocalizationHash hash(value);
        if (!value.empty()) texts.emplace(value, hash);
        return json::array({hash.longHash, hash.intHash});
    }

    // Values that are not strings pass unchanged, so a source may also give the numeric colour
    // code.
    json Color(const json& value, const std::string& where) {
        if (!value.is_string()) return value;
        const auto color = ColorByName(value.get<std::string>());
        if (!color) throw std::runtime_error(where + ": unknown colour \"" + value.get<std::string>() + "\"");
        return color->ToCode();
    }

    // Rewrites one object (a row or a nested record) in place of its
    // authoring conveniences; nested objects and lists are rewritten too.
    json Object(const json& in, const std::string& where) {
        json out = json::object();
        for (const auto& [key, value] : in.items()) {
            if (EndsWith(key, "Texts")) {
                json hashes = json::array();
                if (!value.is_array()) throw std::runtime_error(where + ": \"" + key + "\" must be a list of texts");
                for (const auto& text : value) hashes.push_back(Hash(text, where));
                // Cuts the 5 letters of "Texts", so "nameTexts" becomes "nameHashes"; the branch
                // below cuts 4 and makes "nameHash" from "nameText".
                out[key.substr(0, key.size() - 5) + "Hashes"] = hashes;
            } else if (EndsWith(key, "Text")) {
                out[key.substr(0, key.size() - 4) + "Hash"] = Hash(value, where);
            } else if (key == "color") {
                out[key] = Color(value, where);
            } else if (key == "likeColors") {
                json colors = json::array();
                for (const auto& c : value) colors.push_back(Color(c, where));
                out[key] = colors;
            } else if (key == "combination" && value.is_array()) {
                // Both entries go through Color, so each may be a name or a code, and are then
                // joined into one value by FlowerColor's & operator. A combination that is not a
                // list skips this branch and is kept as written.
                if (value.size() != 2) throw std::runtime_error(where + ": a combination names two colours");
                const auto a = FlowerColor::FromCode(static_cast<std::uint16_t>(Color(value[0], where).get<int>()));
                const auto b = FlowerColor::FromCode(static_cast<std::uint16_t>(Color(value[1], where).get<int>()));
                out[key] = a & b;
            } else if (key == "time" && value.is_string()) {
                const auto ticks = TicksOf(value.get<std::string>());
                if (!ticks) throw std::runtime_error(where + ": time \"" + value.get<std::string>() + "\" is not like 1d2h30m");
                // The column is renamed as well as converted: "time": "1m" is packed as "ticks":
                // 600000000. A time that is not a string keeps its key.
                out["ticks"] = *ticks;
            } else if (key == "season" && value.is_string()) {
                const auto season = SeasonByName(value.get<std::string>());
                if (!season) throw std::runtime_error(where + ": unknown season \"" + value.get<std::string>() + "\"");
                out[key] = *season;
            } else {
                out[key] = Value(value, where);
            }
        }
        return out;
    }

    // Object and Value call each other, so an object nested at any depth, also inside lists, has
    // its keys rewritten. Plain values are returned as they are, because the key decides on a
    // conversion, not the value.
    json Value(const json& value, const std::string& where) {
        if (value.is_object()) return Object(value, where);
        if (value.is_array()) {
            json out = json::array();
            for (const auto& element : value) out.push_back(Value(element, where));
            return out;
        }
        return value;
    }

    // Lists each text beside its two hashes, which lets a hash found in the packed tables be
    // traced back to its text.
    std::string TextList() const {
        json list = json::array();
        for (const auto& [text, hash] : texts) {
            list.push_back({{"text", text}, {"longHash", hash.longHash}, {"intHash", hash.intHash}});
        }
        return list.dump(1);
    }
};

std::string RowName(const std::string& table, std::size_t index, const json& row) {
    std::string name = table + " row " + std::to_string(index);
    if (row.is_object() && row.contains("id") && row["id"].is_number_integer()) {
        name += " (id " + std::to_string(row["id"].get<long long>()) + ")";
    }
    return name;
}

}  // namespace

// The file name without its extension becomes the table name. A file that does not parse is
// reported and left out while the others are still read; a folder that cannot be opened gives one
// error and an empty object.
json GameDataCompiler::ReadSources(const std::filesystem::path& folder, std::vector<std::string>& errors) {
    json sources = json::object();
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path());
        try {
            sources[entry.path().stem().string()] = json::parse(in);
        } catch (const std::exception& e) {
            errors.push_back(entry.path().filename().string() + ": " + e.what());
        }
    }
    if (ec) errors.push_back(folder.string() + ": " + ec.message());
    return sources;
}

std::optional<GameDataCompiler::Assets> GameDataCompiler::Compile(const json& sources, std::vector<std::string>& errors,
                                                                  bool validate) {
    // The caller's list may already hold errors, from ReadSources for instance. Success is judged
    // by whether it has grown since this point.
    const std::size_t before = errors.size();
    SourceRewriter rewrite;
    json data = json::object();
    // The OdsTables made here is empty and serves to supply each table's name and row type; the
    // rows come from sources. Row then selects the columns to check against.
    OdsTables().ForEachTable([&](const char* table, const auto& rowsOfType) {
        using Row = typename std::decay_t<decltype(rowsOfType)>::value_type;
        const auto it = sources.find(table);
        // A table without a source file is left out of the data and is no error at this step.
        if (it == sources.end()) return;
        if (!it->is_array()) {
            errors.push_back(std::string(table) + ": the file must hold a list of rows");
            return;
        }
        json rows = json::array();
        for (std::size_t i = 0; i < it->size(); ++i) {
            const auto& row = (*it)[i];
            const auto where = RowName(table, i, row);
            // Caught row by row, so one run reports the bad rows of all tables. A refused row is
            // missing from rows, but its error keeps the result from being returned.
            try {
                if (!row.is_object()) throw std::runtime_error(where + ": a row is an object of columns");
                json out = rewrite.Object(row, where);
                // In the kind table rarity is written one higher than it is packed: 1 in the
                // source becomes 0.
                if (std::string(table) == "kind" && out.contains("rarity")) {
                    out["rarity"] = out["rarity"].get<int>() - 1;
                }
                // Comes after the rewriting, so the names checked are the packed ones, such as
                // "nameHash" and "ticks".
                CheckSourceColumns<Row>(out, where, errors);
                rows.push_back(out);
            } catch (const std::exception& e) {
                errors.push_back(e.what());
            }
        }
        data[table] = rows;
    });
    // Without this check a misspelt file name would go unnoticed, as its table would just count as
    // absent.
    for (const auto& item : sources.items()) {
        const std::string& name = item.key();
        const bool known = std::find_if(std::begin(OdsTables::fieldNames), std::end(OdsTables::fieldNames),
                                        [&](const char* t) { return name == t; }) != std::end(OdsTables::fieldNames) ||
                           std::find_if(std::begin(standaloneNames), std::end(standaloneNames),
                                        [&](const char* t) { return name == t; }) != std::end(standaloneNames);
        if (!known) errors.push_back(name + ".json: no table of that name");
    }

    Assets assets;
    try {
        assets.data = JsonPacker::Pack(data);
        // A missing file reads as an empty table, which the validator refuses.
        json emptyRarity = json::object();
        for (const char* field : FlowerRarity::fieldNames) emptyRarity[field] = json::array();
        // The matching table goes through the same rewriting as the rows, so its colours may be
        // given by name. FlowerRarity and HolesData are packed from their sources without it.
        const json matching =
            rewrite.Value(sources.value("MatchingTable", json{{"pairs", json::array()}}), "MatchingTable");
        const json rarity = sources.value("FlowerRarity", emptyRarity);
        CheckSourceColumns<MatchingTable>(matching, "MatchingTable", errors);
        CheckSourceColumns<FlowerRarity>(rarity, "FlowerRarity", errors);
        assets.matchingTable = JsonPacker::Pack(matching);
        assets.flowerRarity = JsonPacker::Pack(rarity);
        const json holes = sources.value("HolesData", json::object());
        if (!holes.is_object()) throw std::runtime_error("HolesData: the file must hold an object of columns");
        CheckSourceColumns<HoleLayoutTable>(holes, "HolesData", errors);
        // Just the layouts are carried into the asset; without that column an empty list is
        // packed.
        assets.holesData = JsonPacker::Pack(json{{"layouts", holes.value("layouts", json::array())}});
    } catch (const std::exception& e) {
        errors.push_back(e.what());
        // Leaves at once, unlike the row errors above, because the read-back further down needs
        // all four of these assets.
        return std::nullopt;
    }

    const json support = sources.value("SupportSetting", json::object());
    CheckSourceColumns<OdsValidator::SupportSettingValues>(support, "SupportSetting", errors);
    OdsValidator::SupportSettingValues supportValues;
    try {
        // A value of the wrong type throws and is reported below. Compile then goes on with what
        // was read or the defaults, so that later problems are found in the same run.
        supportValues.chars = support.value("chars", std::string());
        supportValues.supportIdLength = support.value("supportIdLength", 0);
    } catch (const std::exception& e) {
        errors.push_back(std::string("SupportSetting: ") + e.what());
    }
    // A plain three-element record: the alphabet, the length, and a list of
    // unsigned 64-bit values the format keeps.
    assets.supportSetting = JsonPacker::Pack(json::array({supportValues.chars, supportValues.supportIdLength, json::array()}));

    // The gift cipher's IV and key, Base64 in the source, 16 raw bytes each
    // in the asset. Without a source the asset is empty and the game writes
    // and reads no links.
    if (sources.contains("SecretConst")) {
        // The contains() test has to come first: sources is const, and operator[] on a const
        // object must not be given a missing key.
        const json& secret = sources["SecretConst"];
        engine::MsgPackWriter writer;
        // Announces two elements, so each pass of the loop has to write exactly one, IV first and
        // key second.
        writer.WriteArrayHeader(2);
        for (const char* field : {"initialAesIV", "initialAesKey"}) {
            const auto it = secret.is_object() ? secret.find(field) : secret.end();
            const auto bytes = it != secret.end() && it->is_string()
                                   ? engine::Base64::Decode(it->get<std::string>())
                                   : std::nullopt;
            if (!bytes || bytes->size() != 16) {
                errors.push_back(std::string("SecretConst: ") + field + " must be Base64 of 16 bytes");
                // Keeps the array at its announced length. The error just added already prevents
                // the asset from being returned.
                writer.WriteBin(std::vector<std::uint8_t>(16));
            } else {
                writer.WriteBin(*bytes);
            }
        }
        assets.secretConst = writer.Release();
    }

    // Read back as the game reads them, so a value of the wrong form is
    // refused here, named, rather than in the game.
    OdsTables tables;
    MatchingTable matching;
    FlowerRarity rarity;
    HoleLayoutTable holeLayouts;
    OdsReader::ReadData(assets.data, tables, errors);
    OdsReader::ReadMatchingTable(assets.matchingTable, matching, errors);
    OdsReader::ReadFlowerRarity(assets.flowerRarity, rarity, errors);
    OdsReader::ReadHolesData(assets.holesData, holeLayouts, errors);
    // Gathers everything reported since the start: rows, unknown files, columns, settings and the
    // read-back. The validator below therefore works on tables that were read without an error.
    if (errors.size() != before) return std::nullopt;
    assets.texts = rewrite.TextList();
    // Skips the validator's rules alone; the checks of form above have run in either case.
    if (!validate) return assets;

    // Works on the tables read back from the packed bytes, not on the JSON, so it judges what the
    // game will load.
    const auto problems = OdsValidator::Validate(tables, matching, rarity, holeLayouts, supportValues);
    errors.insert(errors.end(), problems.begin(), problems.end());
    if (errors.size() != before) return std::nullopt;
    return assets;
}

// Tries every file even after one has failed, so a single run names all that could not be written.
// The result is true when each write succeeded.
bool GameDataCompiler::Write(const Assets& assets, const std::filesystem::path& folder, std::vector<std::string>& errors) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    // The names carry no extension. SecretConst is written even when it is empty, so the set of
    // files is the same with or without its source.
    const std::pair<const char*, const std::vector<std::uint8_t>*> files[] = {
        {"data", &assets.data},           {"MatchingTable", &assets.matchingTable},
        {"FlowerRarity", &assets.flowerRarity}, {"HolesData", &assets.holesData},
        {"SupportSetting", &assets.supportSetting}, {"SecretConst", &assets.secretConst}};
    bool ok = true;
    auto write = [&](const std::string& name, const char* bytes, std::size_t size) {
        if (const auto error = engine::AtomicFile::Write(folder / name, std::string_view(bytes, size),
                                                         engine::FileAccess::Shared)) {
            errors.push_back(name + ": cannot write " + (folder / name).string() + ": " + error.message());
            ok = false;
        }
    };
    for (const auto& [name, bytes] : files) {
        write(name, reinterpret_cast<const char*>(bytes->data()), bytes->size());
    }
    write("texts.json", assets.texts.data(), assets.texts.size());
    return ok;
}

}  // namespace LocalApplication
