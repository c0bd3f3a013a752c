// The layout screens build some sprite names from the scenery tables (a room
// kind's picture, the small badges of the parts lists). A new room kind or
// parts type in the tables needs its pictures too, or the list shows a
// generated tile: every such name is planned into the default atlas and has a
// drawn source. Tabs are localized sprites with one drawing for both languages.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "game/core/ImageId.h"
#include "tools/bundles/ContentFile.h"
#include "tools/bundles/SpriteCatalogue.h"

namespace LocalApplication {
namespace {

namespace fs = std::filesystem;
const fs::path kContent = POMELIN_CONTENT_DIR;

using bundletest::ReadContentJson;
using bundletest::ReadContentText;

std::string TwoDigits(int value) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d", value);
    return text;
}

// The names the layout lists ask for, derived from the shipped tables the
// way the lists derive them: "room_<kind>" per wall family, the wall and
// floor badges per room kind, one badge per room-part type of a kind, and
// the garden's three parts lists.
std::set<std::string> ListSpriteNames() {
    std::set<std::string> names;
    std::set<int> roomKinds;
    for (const auto& row : ReadContentJson(kContent / "gamedata" / "backgrounds.json")) {
        if (row["id"].get<int>() / 1000 != 1) continue;  // walls only
        roomKinds.insert(row["partsKind"].get<int>());
    }
    for (int kind : roomKinds) {
        names.insert("room_" + std::to_string(kind));
        names.insert("room_partslist_" + TwoDigits(kind) + "_wall");
        names.insert("room_partslist_" + TwoDigits(kind) + "_floor");
    }
    for (const auto& row : ReadContentJson(kContent / "gamedata" / "roomParts.json")) {
        const int kind = row["id"].get<int>() / 10000;
        names.insert("room_partslist_" + TwoDigits(kind) + "_" + TwoDigits(row["partsType"].get<int>()));
    }
    for (int type = 0; type < 3; ++type) names.insert("garden_partslist_" + TwoDigits(type + 1));
    return names;
}

TEST(SceneryListArtTest, EveryListPictureTheTablesNameIsPlannedAndDrawn) {
    std::vector<std::string> errors;
    const auto atlases = SpriteCatalogue::Plan(ReadContentJson(kContent / "art" / "sprites.json"), ImageId::all(), errors);
    EXPECT_TRUE(errors.empty()) << errors.front();
    const auto main = std::find_if(atlases.begin(), atlases.end(),
                                   [](const AtlasSpec& a) { return a.name == SpriteCatalogue::kDefaultAtlas; });
    ASSERT_NE(main, atlases.end());
    std::set<std::string> planned;
    for (const auto& sprite : main->sprites) planned.insert(sprite.name);

    const std::set<std::string> names = ListSpriteNames();
    // Both shipped room kinds and their part types are there.
    EXPECT_TRUE(names.count("room_1") && names.count("room_2"));
    EXPECT_TRUE(names.count("room_partslist_01_02"));
    for (const auto& name : names) {
        EXPECT_TRUE(planned.count(name)) << name << " is not in the catalogue (extraSprites)";
        EXPECT_TRUE(fs::exists(kContent / "art" / "atlas" / (name + ".svg"))) << name << " has no drawn source";
    }
}

TEST(SceneryListArtTest, TabsAreOneDrawingInBothLanguages) {
    for (const char* name : {"tag_01", "tag_02", "icon_kettei", "icon_modosu"}) {
        const fs::path ja = kContent / "art" / "ja" / (std::string(name) + ".svg");
        const fs::path en = kContent / "art" / "en" / (std::string(name) + ".svg");
        ASSERT_TRUE(fs::exists(ja) && fs::exists(en)) << name;
        EXPECT_EQ(ReadContentText(ja), ReadContentText(en)) << name << " differs between the language atlases";
    }
}

}  // namespace
}  // namespace LocalApplication
