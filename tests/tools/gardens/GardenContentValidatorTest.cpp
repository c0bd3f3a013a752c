// Our garden layouts and room settings pass the checks the garden relies on,
// and broken copies of them are refused with a message that names the
// layout or the row.
#include <gtest/gtest.h>

#include <functional>

#include "tools/gamedata/GameDataCompiler.h"
#include "tools/gardens/GardenSources.h"

namespace LocalApplication {
namespace {

using nlohmann::json;
const std::string kSource = POMELIN_SOURCE_DIR;

// Both halves stay raw JSON, so a case can break one value in a copy and send it through the same
// parsing as the real content.
struct Sources {
    json gardens;
    json tables;
};

// Both reads add to the same error list, so one check afterwards covers the gardens and the
// tables.
Sources ContentSources() {
    std::vector<std::string> errors;
    Sources sources{*GardenSources::ReadFolder(kSource + "/content/gardens", errors),
                    GameDataCompiler::ReadSources(kSource + "/content/gamedata", errors)};
    EXPECT_TRUE(errors.empty()) << errors.front();
    return sources;
}

// Sprite names grouped by atlas name. It is returned by value, so a test can erase entries from
// its own copy.
GardenContentValidator::SpriteCatalogue Catalogue() {
    std::vector<std::string> errors;
    auto catalogue = GardenSources::ReadCatalogue(kSource + "/content/art/sprites.json", errors);
    EXPECT_TRUE(errors.empty()) << errors.front();
    return catalogue;
}

// Parses the layouts and compiles the tables before validating. A broken copy must therefore still
// parse and compile: an error at that stage is recorded here as a failure, because the cases are
// meant to be caught by the validator itself.
GardenContentValidator::Findings Validate(const Sources& sources,
                                          const GardenContentValidator::SpriteCatalogue& catalogue) {
    std::vector<std::string> errors;
    const auto content = GardenSources::Parse(sources.gardens, errors);
    const auto tables = GardenSources::CompileTables(sources.tables, errors);
    EXPECT_TRUE(errors.empty() && tables.has_value()) << (errors.empty() ? "" : errors.front());
    // The EXPECT above does not stop the function, so this return keeps the missing tables from
    // being dereferenced. The empty findings then also fail any case waiting for a message.
    if (!tables) return {};
    return GardenContentValidator::Validate(*tables, content, catalogue);
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string all;
    for (const auto& line : lines) all += line + "\n";
    return all;
}

// Returns a reference into the table, so assigning to a field changes the caller's copy. An
// unknown id throws; otherwise a case could go on without having broken anything.
json& RowWithId(json& table, int id) {
    for (auto& row : table) {
        if (row["id"] == id) return row;
    }
    throw std::runtime_error("no row " + std::to_string(id));
}

TEST(GardenContentValidatorTest, OurLayoutsPass) {
    const auto sources = ContentSources();
    const auto findings = Validate(sources, Catalogue());
    EXPECT_TRUE(findings.errors.empty()) << Joined(findings.errors);
    // One layout per garden background and the small garden.
    for (const char* name : {"Garden_Init", "Garden_00", "Garden_01", "Garden_03", "Garden_07"}) {
        // Named one by one besides the validation, so that each of these layouts is known to be
        // among the sources that passed.
        EXPECT_TRUE(sources.gardens.contains(name)) << name;
    }
}

TEST(GardenContentValidatorTest, BrokenCopiesAreRefusedNamingTheLayoutOrRow) {
    struct Case {
        const char* what;
        std::function<void(Sources&)> breakIt;
        const char* message;
    };
    // Reaches the corner list of one polygon, each corner being [x, y, z]. The json& return type
    // is needed: without it the lambda would return a copy and the edits would be lost.
    auto polygon = [](Sources& s, const char* layout, int i) -> json& {
        return s.gardens[layout]["navMesh"]["polygons"][i]["vertices"];
    };
    // Each case makes one kind of mistake in the shipped content and relies on its present
    // numbers. Some messages show a computed position, not the raw value: the field offset (20, 0,
    // 0) is reported at (20, 0, 2). Swapping corners 1 and 2 makes the outline cross itself, and a
    // partner index equal to the place's own is refused like one past the end.
    const Case cases[] = {
        {"a background without its layout", [](Sources& s) { s.gardens.erase("Garden_07"); },
         "backgrounds row (id 7): no layout Garden_07"},
        {"no small garden", [](Sources& s) { s.gardens.erase("Garden_Init"); }, "no layout Garden_Init"},
        {"a crossed polygon", [&](Sources& s) { std::swap(polygon(s, "Garden_00", 0)[1], polygon(s, "Garden_00", 0)[2]); },
         "Garden_00: polygon 0 is not convex"},
        {"a polygon past the ground", [&](Sources& s) { polygon(s, "Garden_01", 1)[2][0] = 30; },
         "Garden_01: polygon 1: corner (30, 0, 5.5) is outside the ground box"},
        {"a polygon above the ground", [&](Sources& s) { polygon(s, "Garden_01", 1)[0][1] = 0.5; },
         "Garden_01: polygon 1: corner (-10.5, 0.5, 1) is off the ground plane"},
        {"an island",
         [&](Sources& s) {
             // A tiny triangle away from the other polygons: the shape itself is valid, so the
             // complaint must be about the missing connection.
             polygon(s, "Garden_03", 2) = json::parse("[[-10.9, 0, 5.7], [-10.6, 0, 5.7], [-10.6, 0, 5.9]]");
         },
         "Garden_03: polygon 2 is not connected to polygon 0"},
        {"the wrong area", [](Sources& s) { s.gardens["Garden_00"]["navMesh"]["areaMask"] = 1; },
         "Garden_00: the walkable area mask is 1, not 8"},
        {"an entry off the ground", [](Sources& s) { s.gardens["Garden_00"]["entryPos"] = {0, 0, 5.9}; },
         "Garden_00: the entry (0, 0, 5.9) is not on a walkable polygon"},
        {"a field off the ground", [](Sources& s) { s.gardens["Garden_07"]["fieldOffsets"][3] = {20, 0, 0}; },
         "Garden_07: field 3 (20, 0, 2)"},
        {"a small garden placing a third field",
         [](Sources& s) { s.gardens["Garden_Init"]["fieldOffsets"].push_back({1, 0, 0}); },
         "Garden_Init: 3 fields, not the 2 the garden shows before the expansion"},
        {"a favourite space off the ground", [](Sources& s) { s.gardens["Garden_Init"]["spaceCharaPos"] = {1, 0, 0}; },
         "Garden_Init: the favourite space (6.5, 0, -3.5)"},
        {"a tutorial spot off the ground",
         [&](Sources& s) {
             // Moving corners 0 and 3 to x = -3 takes the walkable ground from under the sample
             // spot at x = -3.5, while the spot itself stays where it is.
             polygon(s, "Garden_Init", 0)[0][0] = -3;
             polygon(s, "Garden_Init", 0)[3][0] = -3;
         },
         "Garden_Init: the tutorial sample spot (-3.5, 0, -1)"},
        {"a floor place off the ground", [](Sources& s) { s.gardens["Garden_01"]["placeDataList"][4]["position"][2] = 5.9; },
         "Garden_01: place 4 (6, 0, 5.9)"},
        {"a partner past the places", [](Sources& s) { s.gardens["Garden_00"]["placeDataList"][0]["rightIndex"] = 9; },
         "Garden_00: place 0: the right partner 9 is not another place"},
        {"a place its own partner", [](Sources& s) { s.gardens["Garden_00"]["placeDataList"][2]["underIndex"] = 2; },
         "Garden_00: place 2: the under partner 2"},
        {"a guest off the ground", [](Sources& s) { s.gardens["Garden_03"]["garunoPositions"][1]["position"][1] = 1; },
         "Garden_03: Garuno spot 1"},
        {"a parts family without its default edge",
         [](Sources& s) {
             auto& parts = s.tables["gardenParts"];
             // The size is read again on each pass, so the loop still ends correctly after the
             // erase has shortened the array.
             for (std::size_t i = 0; i < parts.size(); ++i) {
                 if (parts[i]["id"] == 1100) parts.erase(i);
             }
         },
         "backgrounds row (id 3): parts family 1 has no default part 1100 for slot 1"},
        {"a room family without a default floor", [](Sources& s) { RowWithId(s.tables["backgrounds"], 2002)["gold"] = 5; },
         "room family 2: no default floor"},
        {"a room family without settings", [](Sources& s) { s.gardens["RoomSettings"]["dataList"].erase(2); },
         "room family 2: no RoomSettings entry"},
        {"a gap in the room part slots", [](Sources& s) { RowWithId(s.tables["roomParts"], 20001)["partsType"] = 2; },
         "room family 2: part slot 1 is missing before slot 2"},
        {"a floor of a family without walls", [](Sources& s) { RowWithId(s.tables["backgrounds"], 2002)["partsKind"] = 4; },
         "backgrounds row (id 2002): no wall of room family 4"},
    };
    const Sources original = ContentSources();
    const auto catalogue = Catalogue();
    for (const auto& c : cases) {
        // A fresh copy per case, so each message comes from that case's own mistake alone.
        Sources sources = original;
        c.breakIt(sources);
        const auto findings = Validate(sources, catalogue);
        // Looks for the message anywhere in the joined errors, because one mistake may cause
        // others, and prints the whole list when it is absent.
        EXPECT_NE(Joined(findings.errors).find(c.message), std::string::npos) << c.what << ":\n"
                                                                               << Joined(findings.errors);
    }
}

// Takes one sprite out of each of three atlases. They must come back as "atlas/sprite" in
// missingSprites, a list separate from the errors.
TEST(GardenContentValidatorTest, SpritesTheCatalogueLacksAreListedByAtlas) {
    const Sources sources = ContentSources();
    auto catalogue = Catalogue();
    catalogue["GardenBack"].erase("winter03");
    catalogue["Room1"].erase("room_parts_0002");
    catalogue["GardenParts"].erase("bg_parts1_00");
    const auto missing = Validate(sources, catalogue).missingSprites;
    for (const char* sprite : {"GardenBack/winter03", "Room1/room_parts_0002", "GardenParts/bg_parts1_00"}) {
        EXPECT_NE(std::find(missing.begin(), missing.end(), sprite), missing.end()) << sprite << "\n" << Joined(missing);
    }
    // A missing sprite is listed once, so the list can be read as the pictures still to be drawn.
    EXPECT_EQ(std::count(missing.begin(), missing.end(), "GardenBack/winter03"), 1);
}

}  // namespace
}  // namespace LocalApplication
