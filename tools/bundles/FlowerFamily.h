#pragma once
// The flower atlases, decided by the master tables: one atlas
// "Flower<kind id>" per row of kind.json, drawn from
// families/flower/<kind id>.svg. Every colour that variation.json gives the
// kind yields "<colour>_short", "<colour>_medium", "<colour>_long" (one stem
// group shown each time, cut where the drawing ends, pivot at the foot of the
// stem) and "icon_<colour>" (head and short stem in a square); the kind's
// first colour also draws the colourless "short", "medium", "long" and
// "icon". The colour slot "petal" names the variation's palette colour.
// The stems are the blooms on a creature's back, shown there at a fixed world
// scale, so their pixels per unit follow the kind's hole count ("onBack" of
// the family in sprites.json): a bigger flower covers more of the back.
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tools/bundles/Palette.h"
#include "tools/bundles/SpritePlan.h"

namespace LocalApplication {

class FlowerFamily {
public:
    static constexpr const char* kStems[] = {"short", "medium", "long"};

    // How the stems of kinds of at least `size` holes are stored: world
    // pixels per unit at scale 1, and the scale they are drawn at (a big
    // tree keeps its detail when it covers the whole back).
    struct BackFit {
        int size = 1;
        float pixelsPerUnit = 100.0f;
        float scale = 1.0f;
    };
    // The "onBack" list of the family's fields; none gives the plain look.
    static std::vector<BackFit> ReadBackFits(const nlohmann::json& family, std::vector<std::string>& errors);

    // kinds and variations are the rows of kind.json and variation.json;
    // look gives the canvas size and pivot. Rows that name no kind or a
    // colour the palette lacks are errors.
    static std::vector<AtlasPlan> Plan(const nlohmann::json& kinds, const nlohmann::json& variations,
                                       const std::filesystem::path& sourceFolder, const SpriteSpec& look,
                                       const std::vector<BackFit>& backFits, const Palette& palette,
                                       std::vector<std::string>& errors);
};

}  // namespace LocalApplication
