/*
 * Compares the table sources with the creature art and lists each animation, figure or skin that a
 * table needs and the art lacks. ReadArt first collects figure and skin names from the content
 * folder into an Art; Validate then runs the groups of checks in Checks over the sources and that
 * Art. Two flags in Art decide which groups run, so art that has not been delivered raises no
 * errors. Lookups in the JSON go through ListOf and TextOf, which turn a missing or mistyped field
 * into an empty one instead of throwing.
 */
#include "tools/gamedata/CreatureArtValidator.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace LocalApplication {

namespace {

using nlohmann::json;

// Parsing runs with exceptions off and yields a discarded value on bad syntax. An unopened file
// and malformed JSON both come back as nullopt, so the caller words the message.
std::optional<json> ReadJson(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::stringstream text;
    text << in.rdbuf();
    json value = json::parse(text.str(), nullptr, false);
    if (value.is_discarded()) return std::nullopt;
    return value;
}

// Names a row for messages, as in "goods row 3 (id 12)". The index counts from 0, and the id shows
// as "?" when it is absent or not an integer, so even a broken row can be named.
std::string RowName(const char* table, std::size_t index, const json& row) {
    std::string id = "?";
    if (row.is_object() && row.contains("id") && row["id"].is_number_integer()) id = std::to_string(row["id"].get<long long>());
    return std::string(table) + " row " + std::to_string(index) + " (id " + id + ")";
}

// Returns a reference into object, which must therefore outlive the result. The empty list is
// static so that the fallback can be returned by reference too.
const json& ListOf(const json& object, const char* key) {
    static const json empty = json::array();
    if (!object.is_object()) return empty;
    auto it = object.find(key);
    return it != object.end() && it->is_array() ? *it : empty;
}

// An absent or non-string field reads as empty text, which Plays takes as nothing to play. That
// makes optional fields such as tapAnime pass without a check of their own.
std::string TextOf(const json& object, const char* key) {
    if (!object.is_object()) return {};
    auto it = object.find(key);
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

class Checks {
public:
    // Keeps references to both arguments, so they must outlive this object; Validate uses it
    // within a single call.
    Checks(const json& sources, const CreatureArtValidator::Art& art) : sources(sources), art(art) {}

    std::vector<std::string> errors;

    // The figure's animations; reports the missing figure once per use.
    const std::set<std::string>* Figure(const std::string& name, const std::string& who) {
        auto it = art.figures.find(name);
        if (it != art.figures.end()) return &it->second;
        errors.push_back(who + ": figure " + name + " is missing from content/anim");
        return nullptr;
    }

    // Stays silent on a null figure because Figure has already reported it. One missing figure
    // thus gives one message per lookup and not another for each of its animations.
    void Plays(const std::set<std::string>* figure, const std::string& figureName, const std::string& anime,
               const std::string& who) {
        if (figure == nullptr || anime.empty() || figure->contains(anime)) return;
        errors.push_back(who + ": animation \"" + anime + "\" is not on figure " + figureName);
    }

    // Looks the shared body up once, then checks against it the fixed list and the animations
    // named in both goods tables. The fixed list is checked even when those tables are empty.
    void Bodies() {
        const auto* body = Figure(CreatureArtValidator::kBodyFigure, "the creatures' body");
        for (const auto& anime : CreatureArtValidator::CreatureAnimations()) {
            Plays(body, CreatureArtValidator::kBodyFigure, anime, "the creatures");
        }
        for (const char* table : {"goods", "eventGoods"}) {
            const json& rows = ListOf(sources, table);
            for (std::size_t i = 0; i < rows.size(); ++i) {
                const std::string who = RowName(table, i, rows[i]);
                for (const json& anime : ListOf(rows[i], "charaAnimes")) {
                    // Entries that are not strings are passed over here; this check is about names
                    // that the figure lacks.
                    if (anime.is_string()) Plays(body, CreatureArtValidator::kBodyFigure, anime.get<std::string>(), who + " charaAnimes");
                }
                // These entries are objects with the name under "anime", unlike the plain strings
                // of charaAnimes.
                for (const json& place : ListOf(rows[i], "placeCharaAnimes")) {
                    Plays(body, CreatureArtValidator::kBodyFigure, TextOf(place, "anime"), who + " placeCharaAnimes");
                }
            }
        }
    }

    void Effects() {
        // The effect figure is needed only once something plays on it, and
        // the creatures always do.
        const auto* effect = Figure(CreatureArtValidator::kEffectFigure, "the \"Effect\" template");
        for (const auto& anime : CreatureArtValidator::EffectAnimations()) {
            Plays(effect, CreatureArtValidator::kEffectFigure, anime, "the \"Effect\" template");
        }
        const json& rows = ListOf(sources, "eventCharas");
        for (std::size_t i = 0; i < rows.size(); ++i) {
            Plays(effect, CreatureArtValidator::kEffectFigure, TextOf(rows[i], "effect"),
                  RowName("eventCharas", i, rows[i]) + " effect");
        }
    }

    // Unlike the goods rows, each event member has a figure of its own, so the figure is looked up
    // per member and a missing one is reported for each member that uses it.
    void EventMembers() {
        const json& rows = ListOf(sources, "eventCharas");
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const json& members = ListOf(rows[i], "charas");
            for (std::size_t m = 0; m < members.size(); ++m) {
                const std::string who = RowName("eventCharas", i, rows[i]) + " member " + std::to_string(m);
                const json& member = members[m];
                if (!member.is_object() || !member.contains("animeId") || !member["animeId"].is_number_integer()) {
                    errors.push_back(who + ": no animeId");
                    // Without an animeId there is no figure name to build, so the member's
                    // animations cannot be checked.
                    continue;
                }
                // The number is not padded: animeId 7 gives "chara7", whereas SkinName would write
                // "07".
                const std::string name = "chara" + std::to_string(member["animeId"].get<long long>());
                const auto* body = Figure(name, who);
                for (const json& anime : ListOf(member, "normalAnimes")) {
                    if (anime.is_string()) Plays(body, name, anime.get<std::string>(), who + " normalAnimes");
                }
                Plays(body, name, TextOf(member, "tapAnime"), who + " tapAnime");
            }
        }
    }

    void Skins() {
        const json& rows = ListOf(sources, "hedgehog");
        for (std::size_t i = 0; i < rows.size(); ++i) {
            // A row without an integer id has no skin name to look for and is passed over.
            if (!rows[i].is_object() || !rows[i].contains("id") || !rows[i]["id"].is_number_integer()) continue;
            const std::string skin = CreatureArtValidator::SkinName(rows[i]["id"].get<int>());
            if (!art.skins.contains(skin)) {
                errors.push_back(RowName("hedgehog", i, rows[i]) + ": no skin " + skin +
                                 " in content/textures/charatexture.json");
            }
        }
    }

private:
    const json& sources;
    const CreatureArtValidator::Art& art;
};

}  // namespace

// Built on the first call and shared by reference afterwards. The names are compared exactly with
// those in the figure's JSON, so a different spelling here shows up as a missing animation.
const std::vector<std::string>& CreatureArtValidator::CreatureAnimations() {
    static const std::vector<std::string> names = {
        "ひくひく", "まばたき", "きょろきょろ", "首傾げる", "寝る",   "歩く",     "走る",     "発見",
        "もぐもぐ", "潜る",     "戻る",         "水浴び",   "ぷるぷる", "イヤイヤ", "ぱちぱち", "びっくり",
        "びっくり_short", "るんるん", "ふるふる", "腹みせ", "汗汗", "つままれ", "わたわた"};
    return names;
}

const std::vector<std::string>& CreatureArtValidator::EffectAnimations() {
    static const std::vector<std::string> names = {"キラキラ", "キラキラ_銀ぽめる", "キラキラ_金ぽめる",
                                                   "じょうろ", "じょうろ銀",        "じょうろ金"};
    return names;
}

// The sign is kept apart from the padding, so it does not count as a digit: 5 gives "anime05", -5
// gives "anime-05" and 123 gives "anime123".
std::string CreatureArtValidator::SkinName(int kindId) {
    std::string digits = std::to_string(kindId < 0 ? -kindId : kindId);
    if (digits.size() < 2) digits.insert(0, 2 - digits.size(), '0');
    return std::string("anime") + (kindId < 0 ? "-" : "") + digits;
}

// The file system calls that look for the folder and the list take an error code, so an absent one
// leaves its flag false instead of throwing.
CreatureArtValidator::Art CreatureArtValidator::ReadArt(const std::filesystem::path& contentFolder,
                                                        std::vector<std::string>& errors) {
    Art art;
    std::error_code ec;
    const auto animFolder = contentFolder / "anim";
    art.figuresDelivered = std::filesystem::is_directory(animFolder, ec);
    if (art.figuresDelivered) {
        for (const auto& entry : std::filesystem::directory_iterator(animFolder, ec)) {
            if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
            const auto figure = ReadJson(entry.path());
            if (!figure || !figure->is_object()) {
                errors.push_back("content/anim/" + entry.path().filename().string() + ": not a figure in JSON");
                continue;
            }
            // The entry is created before any animation is read, so a figure with an empty list
            // counts as present and its animations as missing.
            auto& names = art.figures[entry.path().stem().string()];
            for (const json& animation : ListOf(*figure, "animations")) names.insert(TextOf(animation, "name"));
        }
    }
    const auto skinList = contentFolder / "textures" / "charatexture.json";
    if (std::filesystem::exists(skinList, ec)) {
        // Set before the list is parsed: a list that exists but cannot be read leaves the set of
        // skins empty, and Validate still runs the skin check.
        art.skinsDelivered = true;
        const auto list = ReadJson(skinList);
        if (!list) errors.push_back("content/textures/charatexture.json: not JSON");
        // ListOf(json(), "") yields the static empty list, not a part of the temporary, so the
        // loop may go over the reference.
        for (const json& texture : list ? ListOf(*list, "textures") : ListOf(json(), "")) {
            art.skins.insert(TextOf(texture, "name"));
        }
    }
    return art;
}

// Figures and skins are switched on separately, so either can be delivered first. An empty result
// means that the checks which ran found nothing.
std::vector<std::string> CreatureArtValidator::Validate(const json& sources, const Art& art) {
    Checks checks(sources, art);
    if (art.figuresDelivered) {
        checks.Bodies();
        checks.Effects();
        checks.EventMembers();
    }
    if (art.skinsDelivered) checks.Skins();
    return checks.errors;
}

}  // namespace LocalApplication
