#pragma once
// The flower atlases, decided by the master tables: one atlas
// "Flower<kind id>" per row of kind.json, drawn from
// families/flower/<kind id>.svg. Every colour that variation.json gives the
// kind yields "<colour>_short", "<colour>_medium", "<colour>_long" (one stem
// group shown each time, cut where the drawing ends, pivot at the foot of the
// stem) and "icon_<colour>" (head and short stem in a square); the kind's
// first colour also draws the colourless "short", "medium", "long" and
// "icon". The colour slot "petal" names the variation's palette colour.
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

    // kinds and variations are the rows of kind.json and variation.json;
    // look gives the canvas size and pivot. Rows that name no kind or a
    // colour the palette lacks are errors.
    static std::vector<AtlasPlan> Plan(const nlohmann::json& kinds, const nlohmann::json& variations,
                                       const std::filesystem::path& sourceFolder, const SpriteSpec& look,
                                       const Palette& palette, std::vector<std::string>& errors);
};

}  // namespace LocalApplication
