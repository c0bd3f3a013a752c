/*
 * Turns portrait entries into planned sprites by running the creature family once per entry and
 * keeping the members in the wanted pose. Plan builds the entry's look, hands it to the planFamily
 * callback, then recovers the kind id from each member's name and renames the member with KindId.
 * Sources and colour slots stay as the family chose them. This relies on the family naming its
 * sprites as CreatureFamily::KindName, an underscore and the pose.
 */
#include "tools/bundles/CreaturePortraits.h"

#include <cstdio>
#include <fstream>
#include <iterator>

#include "tools/bundles/CreatureFamily.h"
#include "tools/bundles/SpriteCatalogue.h"

namespace LocalApplication {

using nlohmann::json;

namespace {
constexpr const char* kHiddenGroups[] = {"effects", "effects-back"};

// Hiding a group the pose lacks would be an error of the build.
bool HasGroup(const std::filesystem::path& source, const std::string& id) {
    // A plain text search, not an XML parse: id must be the first attribute after "<g " and in
    // double quotes. An unreadable or empty path gives empty text and so false.
    std::ifstream in(source, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return text.find("<g id=\"" + id + "\"") != std::string::npos;
}
}  // namespace

// The width of two counts the minus sign, so -1 gets no padding zero.
std::string CreaturePortraits::KindId(int kindId) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d", kindId);
    return text;
}

std::vector<PlannedSprite> CreaturePortraits::Plan(const json& portraits, const json& defaults,
                                                   const PlanFamily& planFamily, std::vector<std::string>& errors) {
    std::vector<PlannedSprite> sprites;
    if (portraits.is_null()) return sprites;
    if (!portraits.is_array()) {
        errors.push_back("portraits: must be a list of {prefix, pose, size}");
        return sprites;
    }
    for (const auto& entry : portraits) {
        const std::string prefix = entry.is_object() ? entry.value("prefix", std::string()) : std::string();
        const std::string pose = entry.is_object() ? entry.value("pose", std::string()) : std::string();
        if (prefix.empty() || pose.empty()) {
            errors.push_back("portraits: every entry needs a prefix and a pose");
            continue;
        }
        // This name serves the messages of ApplyFields. Defaults go in first so that the entry's
        // own fields, applied further down, override them.
        SpriteSpec look;
        look.name = "portraits " + prefix;
        SpriteCatalogue::ApplyFields(defaults, look, errors);
        json fields = entry;
        fields.erase("prefix");
        fields.erase("pose");
        // The part of the pose's canvas to draw, so the figure fills the picture.
        std::string area;
        // A bad area is reported and dropped; the portrait is still planned, with an empty
        // viewBox.
        if (fields.contains("area")) {
            const json& a = fields["area"];
            if (a.is_array() && a.size() == 4 && a[0].is_number() && a[1].is_number() && a[2].is_number() &&
                a[3].is_number() && a[2].get<double>() > 0 && a[3].get<double>() > 0) {
                // Joins the numbers with spaces, six decimals each: [10, 20, 300, 200] starts
                // "10.000000 20.000000".
                for (const auto& v : a) area += (area.empty() ? "" : " ") + std::to_string(v.get<double>());
            } else {
                errors.push_back("portraits " + prefix + ": area must be x, y and a positive width and height");
            }
            fields.erase("area");
        }
        SpriteCatalogue::ApplyFields(fields, look, errors);

        const std::string suffix = "_" + pose;
        bool posed = false;
        // The loop keeps the returned plan alive until it ends, so members can be renamed and
        // moved out in place.
        for (auto& member : planFamily(look).sprites) {
            const std::string& name = member.spriteSpec.name;
            // The name must be longer than the suffix, so that kind below is not empty and front()
            // is valid.
            if (name.size() <= suffix.size() || name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0) {
                continue;
            }
            const std::string kind = name.substr(0, name.size() - suffix.size());
            // The family writes the player's own kind -1 as "m1".
            const int kindId = kind.front() == 'm' ? -std::stoi(kind.substr(1)) : std::stoi(kind);
            // std::stoi stops at the first non-digit, so this round trip checks the whole text.
            // For pose "sit", "5_sit" gives "5" and passes; "5_big_sit" gives "5_big", parsed as
            // 5, and is skipped.
            if (CreatureFamily::KindName(kindId) != kind) continue;  // another pose whose name ends alike
            member.spriteSpec.name = prefix + KindId(kindId);
            member.viewBox = area;
            // A still picture: the pose's motion marks (a nose twitch, drops)
            // would stand beside the creature as stray strokes.
            for (const char* group : kHiddenGroups)
                if (HasGroup(member.source, group)) member.hiddenGroups.emplace_back(group);
            sprites.push_back(std::move(member));
            posed = true;
        }
        if (!posed) errors.push_back("portraits " + prefix + ": no creature kind has the pose \"" + pose + "\"");
    }
    return sprites;
}

}  // namespace LocalApplication
