#pragma once
// Checks the garden layouts and room settings against the scenery tables
// and the sprite catalogue:
//  - every garden background row has its layout, and so has the small
//    garden before the expansion, which places exactly the fields it shows;
//  - the walkable polygons are convex, on the ground plane, inside the
//    ground box, marked for wandering and connected to each other;
//  - the entry, the fields, the favourite space, the floor places, the
//    guest spots and the small garden's tutorial sample spots are walkable;
//  - the partners of every goods place are places of the same layout;
//  - every parts family of a garden background has a default part per
//    slot, and every room family of a wall row a default floor, a settings
//    entry and part slots numbered from 0 without gaps;
//  - the atlases hold every sprite the layers and the rows name.
// Messages name the layout or the table row.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Vector3.h"
#include "game/data/layouts/BackgroundItem.h"
#include "game/data/layouts/RoomSettings.h"

namespace LocalApplication {

struct OdsTables;

class GardenContentValidator {
public:
    // Atlas name -> the sprite names it holds.
    using SpriteCatalogue = std::map<std::string, std::set<std::string>>;

    struct Content {
        std::map<std::string, BackgroundItem> layouts;  // by asset name
        RoomSettings roomSettings;
    };

    struct Findings {
        std::vector<std::string> errors;
        // "atlas/sprite" for every sprite the content names that the
        // catalogue does not list yet.
        std::vector<std::string> missingSprites;
    };

    // Where the opening tutorial sets down its re-colouring samples in the
    // small garden.
    static const std::vector<engine::Vector3>& TutorialSampleSpots();

    static Findings Validate(const OdsTables& tables, const Content& content, const SpriteCatalogue& catalogue);
};

}  // namespace LocalApplication
