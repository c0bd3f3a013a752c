/*
 * Crosses kind ids with poses to list the sprites of one atlas, without drawing anything. Plan
 * gathers ids and poses from the tables, settles a kind's two colour slots, then emits one sprite
 * per pose with its source file. KindName gives the printed form of an id, which names the sprites
 * and serves as a second folder name. Bad table data goes to errors and planning carries on, so
 * one run can report several problems.
 */
#include "tools/bundles/CreatureFamily.h"

#include <set>

namespace LocalApplication {
namespace {

using nlohmann::json;

// Both shades must exist too, because a source may ask for the slot's -light or -dark form.
bool IsBase(const Palette& palette, const std::string& name) {
    return palette.Has(name) && palette.Has(name + "-light") && palette.Has(name + "-dark");
}

}  // namespace

std::string CreatureFamily::KindName(int kindId) { return kindId < 0 ? "m" + std::to_string(-kindId) : std::to_string(kindId); }

AtlasPlan CreatureFamily::Plan(const Tables& tables, const std::filesystem::path& sourceFolder, const SpriteSpec& look,
                               const Palette& palette, std::vector<std::string>& errors) {
    // The set sorts the ids and merges both tables: an id found in both is planned once, and row
    // order does not affect the atlas.
    std::set<int> kindIds;
    for (const auto& row : tables.hedgehogs.is_array() ? tables.hedgehogs : json::array()) {
        if (row.is_object() && row.contains("id") && row["id"].is_number_integer()) kindIds.insert(row["id"].get<int>());
    }
    for (const auto& row : tables.eventCharas.is_array() ? tables.eventCharas : json::array()) {
        if (!row.is_object() || !row.contains("charas") || !row["charas"].is_array()) continue;
        for (const auto& chara : row["charas"]) {
            if (chara.is_object() && chara.contains("charaId") && chara["charaId"].is_number_integer()) {
                kindIds.insert(chara["charaId"].get<int>());
            }
        }
    }

    std::vector<std::string> poses;
    // A null table falls back to kBasicPoses silently, a table of another type does so with an
    // error. An empty list is taken as it is and yields no sprites.
    if (tables.poses.is_array()) {
        for (const auto& p : tables.poses) {
            if (p.is_string() && !p.get<std::string>().empty()) {
                poses.push_back(p.get<std::string>());
            } else {
                errors.push_back("families/creature/poses.json: every pose must be a name");
            }
        }
    } else {
        if (!tables.poses.is_null()) errors.push_back("families/creature/poses.json: must be a list of pose names");
        poses.assign(std::begin(kBasicPoses), std::end(kBasicPoses));
    }

    const json kinds = tables.kinds.is_object() ? tables.kinds : json::object();
    AtlasPlan atlas{kAtlas, {}};
    for (const int kind : kindIds) {
        const std::string id = std::to_string(kind);
        Palette::Slots slots;
        // A kind absent from kinds.json adds no error here; a bad base adds one and leaves its
        // slot out. Either way slots holds fewer than two entries, which the pose loop takes as
        // undrawable.
        if (kinds.contains(id)) {
            const auto& colours = kinds[id];
            for (const char* slot : {"body", "pattern"}) {
                const std::string base = colours.is_object() ? colours.value(slot, std::string()) : std::string();
                if (IsBase(palette, base)) {
                    slots[slot] = base;
                } else {
                    errors.push_back("families/creature/kinds.json: kind " + id + " " + slot + " \"" + base +
                                     "\" has no palette entry with -light and -dark");
                }
            }
        }
        for (const auto& pose : poses) {
            PlannedSprite s;
            s.spriteSpec = look;
            s.spriteSpec.name = KindName(kind) + "_" + pose;
            s.slots = slots;
            std::error_code ec;
            // The first existing file wins: for kind -1 and pose idle, -1/idle.svg, then
            // m1/idle.svg, then the shared idle.svg, whose existence is not checked. The
            // error_code overload keeps a failed lookup from throwing.
            const auto own = sourceFolder / id / (pose + ".svg");
            const auto ownByName = sourceFolder / KindName(kind) / (pose + ".svg");
            if (std::filesystem::exists(own, ec)) {
                s.source = own;
            } else if (std::filesystem::exists(ownByName, ec)) {
                s.source = ownByName;
            } else {
                s.source = sourceFolder / (pose + ".svg");
            }
            // Without colours the kind cannot be drawn: a tile stands in.
            if (slots.size() != 2) s.source.clear();
            atlas.sprites.push_back(std::move(s));
        }
    }
    return atlas;
}

}  // namespace LocalApplication
