#include "tools/bundles/FlowerFamily.h"

#include <algorithm>
#include <map>

namespace LocalApplication {
namespace {

using nlohmann::json;

std::string StemGroup(const std::string& stem) { return "stem-" + stem; }

std::vector<std::string> OtherStems(const std::string& shown) {
    std::vector<std::string> hidden;
    for (const char* stem : FlowerFamily::kStems) {
        if (shown != stem) hidden.push_back(StemGroup(stem));
    }
    return hidden;
}

void AddColour(AtlasPlan& atlas, const PlannedSprite& base, const std::string& colour, const std::string& prefix) {
    // prefix is "<colour>_" for a variation and "" for the colourless set.
    PlannedSprite icon = base;
    icon.spriteSpec.name = prefix.empty() ? "icon" : "icon_" + colour;
    icon.slots = {{"petal", colour}};
    icon.hiddenGroups = OtherStems("short");
    icon.fit = PlannedSprite::Fit::SquareIcon;
    atlas.sprites.push_back(icon);
    for (const char* stem : FlowerFamily::kStems) {
        PlannedSprite s = base;
        s.spriteSpec.name = prefix + stem;
        s.slots = {{"petal", colour}};
        s.hiddenGroups = OtherStems(stem);
        s.fit = PlannedSprite::Fit::CropToArt;
        atlas.sprites.push_back(s);
    }
}

}  // namespace

std::vector<AtlasPlan> FlowerFamily::Plan(const json& kinds, const json& variations,
                                          const std::filesystem::path& sourceFolder, const SpriteSpec& look,
                                          const Palette& palette, std::vector<std::string>& errors) {
    std::vector<int> kindIds;
    for (const auto& row : kinds.is_array() ? kinds : json::array()) {
        if (row.is_object() && row.contains("id") && row["id"].is_number_integer()) kindIds.push_back(row["id"].get<int>());
    }
    std::sort(kindIds.begin(), kindIds.end());
    kindIds.erase(std::unique(kindIds.begin(), kindIds.end()), kindIds.end());

    std::map<int, std::vector<std::string>> colours;
    for (const auto& row : variations.is_array() ? variations : json::array()) {
        const int kind = row.is_object() ? row.value("flowerId", -1) : -1;
        const std::string colour = row.is_object() ? row.value("color", std::string()) : std::string();
        const std::string rowName = "variation " + (row.is_object() ? row.value("id", json(-1)).dump() : std::string("?"));
        if (!std::binary_search(kindIds.begin(), kindIds.end(), kind)) {
            errors.push_back(rowName + ": flower kind " + std::to_string(kind) + " is not in kind.json");
            continue;
        }
        if (!palette.Has(colour) || !palette.Has(colour + "-light") || !palette.Has(colour + "-dark")) {
            errors.push_back(rowName + ": colour \"" + colour + "\" has no palette entry with -light and -dark");
            continue;
        }
        auto& list = colours[kind];
        if (std::find(list.begin(), list.end(), colour) == list.end()) list.push_back(colour);
    }

    std::vector<AtlasPlan> atlases;
    for (const int kind : kindIds) {
        AtlasPlan atlas{"Flower" + std::to_string(kind), {}};
        PlannedSprite base;
        base.spriteSpec = look;
        base.source = sourceFolder / (std::to_string(kind) + ".svg");
        const auto& list = colours[kind];
        AddColour(atlas, base, list.empty() ? std::string("white") : list.front(), "");
        for (const auto& colour : list) AddColour(atlas, base, colour, colour + "_");
        atlases.push_back(std::move(atlas));
    }
    return atlases;
}

}  // namespace LocalApplication
