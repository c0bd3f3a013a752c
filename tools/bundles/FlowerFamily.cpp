/*
 * Plans one atlas per flower kind by joining the kind rows with their colour variations. Plan
 * collects sorted kind ids and hole counts, groups valid colours by kind, then calls AddColour
 * once for the colourless set and once per colour. Each call adds an icon and the three stems, all
 * from the same drawing with different stem groups hidden. Stems take their scale and density from
 * StemSpec, using the fits that ReadBackFits has checked beforehand, while icons keep the plain
 * look.
 */
#include "tools/bundles/FlowerFamily.h"

#include <algorithm>
#include <map>

namespace LocalApplication {
namespace {

using nlohmann::json;

// The id of the stem's group in the drawing; the source's group names must match it for hiding to
// work.
std::string StemGroup(const std::string& stem) { return "stem-" + stem; }

// Showing one stem means hiding the other two: "short" gives stem-medium and stem-long.
std::vector<std::string> OtherStems(const std::string& shown) {
    std::vector<std::string> hidden;
    for (const char* stem : FlowerFamily::kStems) {
        if (shown != stem) hidden.push_back(StemGroup(stem));
    }
    return hidden;
}

void AddColour(AtlasPlan& atlas, const PlannedSprite& base, const SpriteSpec& stemSpec, const std::string& colour,
               const std::string& prefix) {
    // prefix is "<colour>_" for a variation and "" for the colourless set.
    PlannedSprite icon = base;
    // For icons the prefix only tells the two sets apart; the colour follows the word, as in
    // icon_red against red_short.
    icon.spriteSpec.name = prefix.empty() ? "icon" : "icon_" + colour;
    icon.slots = {{"petal", colour}};
    icon.hiddenGroups = OtherStems("short");
    icon.fit = PlannedSprite::Fit::SquareIcon;
    atlas.sprites.push_back(icon);
    for (const char* stem : FlowerFamily::kStems) {
        PlannedSprite s = base;
        // Replaces the whole look copied from base, so the name has to be set after it.
        s.spriteSpec = stemSpec;
        s.spriteSpec.name = prefix + stem;
        s.slots = {{"petal", colour}};
        s.hiddenGroups = OtherStems(stem);
        s.fit = PlannedSprite::Fit::CropToArt;
        atlas.sprites.push_back(s);
    }
}

// The stems' look for a kind of that many holes: the largest fit not above it.
SpriteSpec StemSpec(const SpriteSpec& look, int size, const std::vector<FlowerFamily::BackFit>& fits) {
    SpriteSpec stemLook = look;
    const FlowerFamily::BackFit* chosen = nullptr;
    for (const auto& fit : fits) {
        // With fits of 1, 4 and 9 holes, a kind of 6 takes the fit of 4. The list needs no order,
        // and of two fits with the same size the earlier one stays.
        if (fit.size <= size && (!chosen || fit.size > chosen->size)) chosen = &fit;
    }
    // A kind smaller than the smallest fit keeps the plain look.
    if (chosen) {
        // The fit's scale multiplies the look's own, but its pixelsPerUnit replaces it.
        stemLook.scale = look.scale * chosen->scale;
        stemLook.pixelsPerUnit = chosen->pixelsPerUnit;
    }
    return stemLook;
}

}  // namespace

std::vector<FlowerFamily::BackFit> FlowerFamily::ReadBackFits(const json& family, std::vector<std::string>& errors) {
    std::vector<BackFit> fits;
    if (!family.is_object() || !family.contains("onBack")) return fits;
    const json& list = family["onBack"];
    if (!list.is_array()) {
        errors.push_back("sprites.json: families.flower.onBack must be a list");
        return fits;
    }
    for (const auto& item : list) {
        BackFit fit;
        // A missing size or pixelsPerUnit reads as null and fails the type test; a missing scale
        // reads as 1.0 and passes.
        const bool ok = item.is_object() && item.value("size", json()).is_number_integer() &&
                        item.value("pixelsPerUnit", json()).is_number() &&
                        item.value("scale", json(1.0)).is_number();
        if (ok) {
            fit.size = item["size"].get<int>();
            fit.pixelsPerUnit = item["pixelsPerUnit"].get<float>();
            fit.scale = item.value("scale", 1.0f);
        }
        // A refused item is skipped alone, so the other fits still apply.
        if (!ok || fit.size < 1 || !(fit.pixelsPerUnit > 0.0f && fit.pixelsPerUnit <= 10000.0f) ||
            !(fit.scale > 0.0f && fit.scale <= 4.0f)) {
            errors.push_back("sprites.json: families.flower.onBack needs a hole count of at least 1, pixelsPerUnit in "
                             "(0, 10000] and scale in (0, 4] in " + item.dump());
            continue;
        }
        fits.push_back(fit);
    }
    return fits;
}

std::vector<AtlasPlan> FlowerFamily::Plan(const json& kinds, const json& variations,
                                          const std::filesystem::path& sourceFolder, const SpriteSpec& look,
                                          const std::vector<BackFit>& backFits, const Palette& palette,
                                          std::vector<std::string>& errors) {
    std::vector<int> kindIds;
    std::map<int, int> sizes;
    for (const auto& row : kinds.is_array() ? kinds : json::array()) {
        if (row.is_object() && row.contains("id") && row["id"].is_number_integer()) {
            kindIds.push_back(row["id"].get<int>());
            // A size that is missing or no integer counts as one hole. If an id occurs twice, the
            // later row's size stands.
            const json size = row.value("size", json(1));
            sizes[kindIds.back()] = size.is_number_integer() ? size.get<int>() : 1;
        }
    }
    // Sorting serves both std::unique, which drops neighbouring duplicates only, and the
    // binary_search on the variations below.
    std::sort(kindIds.begin(), kindIds.end());
    kindIds.erase(std::unique(kindIds.begin(), kindIds.end()), kindIds.end());

    std::map<int, std::vector<std::string>> colours;
    for (const auto& row : variations.is_array() ? variations : json::array()) {
        // A row without flowerId becomes kind -1 and is normally reported as unknown by the check
        // below.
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
        // Keeps the order of the variation rows, since the first colour also draws the colourless
        // set. A repeated colour is dropped, or its sprite names would occur twice in the atlas.
        if (std::find(list.begin(), list.end(), colour) == list.end()) list.push_back(colour);
    }

    std::vector<AtlasPlan> atlases;
    for (const int kind : kindIds) {
        AtlasPlan atlas{"Flower" + std::to_string(kind), {}};
        PlannedSprite base;
        base.spriteSpec = look;
        base.source = sourceFolder / (std::to_string(kind) + ".svg");
        const SpriteSpec stemSpec = StemSpec(look, sizes[kind], backFits);
        // Indexing creates an empty list for a kind without variations. Such a kind gets just the
        // colourless set, in "white".
        const auto& list = colours[kind];
        AddColour(atlas, base, stemSpec, list.empty() ? std::string("white") : list.front(), "");
        // The first colour is drawn again under its own name, so a kind with red and blue has 4 +
        // 2 * 4 = 12 sprites.
        for (const auto& colour : list) AddColour(atlas, base, stemSpec, colour, colour + "_");
        atlases.push_back(std::move(atlas));
    }
    return atlases;
}

}  // namespace LocalApplication
