// The art side of the bundle build on a small content folder: palette
// names, family members decided by the tables, and stable bytes.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "engine/assets/PngDecoder.h"
#include "engine/assets/SpriteAtlasCodec.h"
#include "support/TempFolder.h"
#include "tools/bundles/BundleBuilder.h"
#include "tools/bundles/ContentFile.h"
#include "tools/bundles/CreatureSkin.h"

namespace LocalApplication {
namespace {

namespace fs = std::filesystem;

// Calling this again with the same path replaces the file, which is how tests alter the fixture's
// content before a build.
void Write(const fs::path& file, const std::string& text) { bundletest::WriteContentFile(file, text); }

// A flower whose head is one petal-coloured disc at the top and whose stems
// end at different heights.
const char* kFlower = R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="100" viewBox="0 0 40 100">
  <g id="stem-short"><rect x="18" y="20" width="4" height="20" fill="@leaf"/></g>
  <g id="stem-medium"><rect x="18" y="20" width="4" height="50" fill="@leaf"/></g>
  <g id="stem-long"><rect x="18" y="20" width="4" height="80" fill="@leaf"/></g>
  <circle id="head" cx="20" cy="10" r="10" fill="@petal"/>
</svg>)";

// Writes a small content folder and runs the bundle builder on it. The gaps in the content matter:
// kind 8 has a table row but no drawing, and creature 3 has a row but no colours, which the tests
// on missing art depend on.
class ArtBuildTest : public ::testing::Test {
protected:
    void SetUp() override {
        content_ = folder_.Path() / "content";
        // The pixel checks below expect these exact values, for example #ff0000 for a red petal
        // and #a0522d for the body of creature -1.
        Write(content_ / "art" / "palette.json",
              R"({"leaf": "#00aa00", "leaf-light": "#00ff00", "leaf-dark": "#005500",
                  "red": "#ff0000", "red-light": "#ff8080", "red-dark": "#800000",
                  "blue": "#0000ff", "blue-light": "#8080ff", "blue-dark": "#000080",
                  "fur-brown": "#a0522d", "fur-brown-light": "#c0724d", "fur-brown-dark": "#80320d",
                  "outline": "#4a2f24"})");
        // The flower size equals the viewBox of kFlower, so one drawing unit is one pixel and the
        // heights and sample points below can be read off the SVG.
        Write(content_ / "art" / "sprites.json", R"({"families": {"flower": {"size": [40, 100]}, "creature": {"size": [32, 32]}}})");
        Write(content_ / "gamedata" / "kind.json", R"([{"id": 7}, {"id": 8}])");
        // These rows decide which coloured sprites an atlas must hold: red and blue for flower 7,
        // only red for flower 8.
        Write(content_ / "gamedata" / "variation.json",
              R"([{"id": 1, "flowerId": 7, "color": "red"}, {"id": 2, "flowerId": 7, "color": "blue"},
                  {"id": 3, "flowerId": 8, "color": "red"}])");
        Write(content_ / "gamedata" / "hedgehog.json", R"([{"id": -1}, {"id": 3}])");
        Write(content_ / "art" / "families" / "flower" / "7.svg", kFlower);
        Write(content_ / "art" / "families" / "creature" / "poses.json", R"(["idle"])");
        // The names on the left are the slots a pose refers to as @body and @pattern; the values
        // are palette names. Creature 3 has no entry.
        Write(content_ / "art" / "families" / "creature" / "kinds.json", R"({"-1": {"body": "fur-brown", "pattern": "leaf"}})");
        Write(content_ / "art" / "families" / "creature" / "idle.svg",
              R"(<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32"><circle cx="16" cy="16" r="12" fill="@body"/></svg>)");
    }

    // Makes a new builder for each call, so the build sees the content files as they are at that
    // moment. Problems with the content are collected in the report, which the caller has to
    // check.
    std::vector<engine::BundleEntry> Atlases(BuildReport& report) const {
        return BundleBuilder(content_, folder_.Path() / "assets").Build("spriteatlas", report);
    }

    // Decodes the entry with this name from its bundle bytes, so the checks see what a reader of
    // the bundle would get. The result is null when there is no such entry.
    static std::shared_ptr<engine::SpriteAtlas> Find(const std::vector<engine::BundleEntry>& entries,
                                                     const std::string& name) {
        for (const auto& e : entries) {
            if (e.name == name) return engine::SpriteAtlasCodec::Decode(e.name, e.bytes);
        }
        return nullptr;
    }

    // The whole string has to match, in the form "Flower8/icon_red": atlas, slash, sprite.
    static bool Listed(const BuildReport& report, const std::string& where) {
        return std::find(report.placeholders.begin(), report.placeholders.end(), where) != report.placeholders.end();
    }

    testsupport::TempFolder folder_;
    fs::path content_;
};

TEST_F(ArtBuildTest, AnUnknownPaletteNameStopsTheBuildNamingFileAndName) {
    Write(content_ / "art" / "atlas" / "close.svg",
          R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"><rect width="8" height="8" fill="@lime"/></svg>)");
    BuildReport report;
    Atlases(report);
    // Exactly one error is expected: the single bad name must not set off further messages.
    ASSERT_EQ(report.errors.size(), 1u);
    // The path is joined through fs::path so that its separator is the one the platform uses in
    // the message.
    EXPECT_NE(report.errors[0].find((fs::path("atlas") / "close.svg").string()), std::string::npos) << report.errors[0];
    EXPECT_NE(report.errors[0].find("@lime"), std::string::npos) << report.errors[0];
}

TEST_F(ArtBuildTest, EveryTableColourGetsItsSpritesFromTheOneSource) {
    BuildReport report;
    const auto entries = Atlases(report);
    ASSERT_TRUE(report.errors.empty()) << report.errors.front();
    const auto atlas = Find(entries, "Flower7");
    ASSERT_TRUE(atlas);
    // The colour follows the word in icon names (icon_red) but comes first in stem names
    // (red_short). The names without a colour must exist as well.
    for (const char* name : {"icon", "short", "medium", "long", "icon_red", "red_short", "red_medium", "red_long",
                             "icon_blue", "blue_short", "blue_medium", "blue_long"}) {
        EXPECT_TRUE(atlas->CanBindTo(name)) << name;
    }
    // The petal slot takes the row's colour; the head stays at the top while
    // the sprite ends where its stem does, so the foot is the pivot.
    for (const auto& [name, colour] : {std::pair{"red_medium", engine::Color32(255, 0, 0, 255)},
                                       std::pair{"blue_medium", engine::Color32(0, 0, 255, 255)}}) {
        const auto sprite = atlas->GetSprite(name);
        const auto& r = sprite->rect();
        // The head's centre is at (20, 10) in the SVG, measured from the top. Texture rows count
        // from the bottom, so the same point is 10 below yMax.
        const auto head = sprite->texture()->GetPixel(static_cast<int>(r.x + 20), static_cast<int>(r.yMax() - 10));
        EXPECT_EQ(engine::Color32(head), colour) << name;
        EXPECT_EQ(sprite->pivotFraction().y, 0.0f) << name;
    }
    const float shortHeight = atlas->GetSprite("red_short")->rect().height;
    const float mediumHeight = atlas->GetSprite("red_medium")->rect().height;
    const float longHeight = atlas->GetSprite("red_long")->rect().height;
    // A stem starts at y = 20, so the sprites end at 20 + 20 = 40, 20 + 50 = 70 and 20 + 80 = 100.
    // One pixel of tolerance allows for rounding at the edge.
    EXPECT_NEAR(shortHeight, 40, 1);
    EXPECT_NEAR(mediumHeight, 70, 1);
    EXPECT_NEAR(longHeight, 100, 1);
    // An icon is square although the flower's canvas is 40 by 100.
    EXPECT_EQ(atlas->GetSprite("icon_red")->rect().width, atlas->GetSprite("icon_red")->rect().height);
}

// Missing art does not fail the build. The sprite is still made, as a tile under the expected
// name, and its place is noted in the report's placeholders.
TEST_F(ArtBuildTest, MembersTheTablesNeedWithoutASourceAreListedTiles) {
    BuildReport report;
    const auto entries = Atlases(report);
    ASSERT_TRUE(report.errors.empty()) << report.errors.front();
    // Kind 8 has a table row but no drawing; creature kind 3 has no colours.
    ASSERT_TRUE(Find(entries, "Flower8"));
    // The name can be bound although nothing was drawn for it, so code that asks for this sprite
    // still finds one.
    EXPECT_TRUE(Find(entries, "Flower8")->CanBindTo("red_long"));
    for (const char* where : {"Flower8/icon_red", "Flower8/red_short", "Flower8/red_medium", "Flower8/red_long", "Chara/3_idle"}) {
        EXPECT_TRUE(Listed(report, where)) << where;
    }
    // Sprites with a source must stay off the list. The id -1 is written as m1 in sprite names.
    for (const char* drawn : {"Flower7/red_short", "Chara/m1_idle"}) EXPECT_FALSE(Listed(report, drawn)) << drawn;
}

TEST_F(ArtBuildTest, SpritesOfANamedAtlasCarryTheirOwnSizePivotAndScale) {
    // An entry that is a bare string takes the size and pivot of its atlas; an object overrides
    // single values and inherits the rest, as wall_00 does with the pivot.
    Write(content_ / "art" / "sprites.json", R"({"families": {"flower": {"size": [40, 100]}, "creature": {"size": [32, 32]}},
        "atlases": {"Room1": {"size": [40, 20], "pivot": [0.5, 0.0], "sprites": [
            "plain",
            {"name": "wall_00", "size": [200, 100], "scale": 0.5},
            {"name": "floor_00", "size": [60, 30], "pivot": [0.5, 1.0]},
            {"name": "sprout", "size": [60, 80], "pixelsPerUnit": 400, "scale": 0.5}]}}})");
    BuildReport report;
    const auto atlas = Find(Atlases(report), "Room1");
    ASSERT_TRUE(report.errors.empty()) << report.errors.front();
    ASSERT_TRUE(atlas);
    struct Case {
        const char* name;
        float width, height, pivotY, pixelsPerUnit;
    };
    // The scale applies to the size and to the pixels per unit alike: wall_00 becomes 200 x 0.5 =
    // 100 wide at 100 x 0.5 = 50 pixels per unit, still 2 units in the world. For sprout, 60 and
    // 400 become 30 and 200.
    for (const Case& c : {Case{"plain", 40, 20, 0.0f, 100}, Case{"wall_00", 100, 50, 0.0f, 50},
                          Case{"floor_00", 60, 30, 1.0f, 100}, Case{"sprout", 30, 40, 0.0f, 200}}) {
        const auto sprite = atlas->GetSprite(c.name);
        ASSERT_TRUE(sprite) << c.name;
        EXPECT_EQ(sprite->rect().width, c.width) << c.name;
        EXPECT_EQ(sprite->rect().height, c.height) << c.name;
        EXPECT_EQ(sprite->pivotFraction().y, c.pivotY) << c.name;
        EXPECT_EQ(sprite->pixelsPerUnit(), c.pixelsPerUnit) << c.name;
    }

    // A sprite without a name, with a bad field or listed twice is refused by name.
    for (const auto& [sprites, named] : {std::pair{R"([{"size": [8, 8]}])", "sprite names"},
                                         std::pair{R"([{"name": "wall_00", "size": [0, 8]}])", "wall_00: size"},
                                         std::pair{R"(["wall_00", {"name": "wall_00"}])", "listed twice"},
                                         std::pair{R"([{"name": "wall_00", "pixelsPerUnit": 0}])", "wall_00: pixelsPerUnit"}}) {
        // Only the sprite list changes between cases and each list has one fault, so the first
        // error has to be about that fault.
        Write(content_ / "art" / "sprites.json", std::string(R"({"atlases": {"Room1": {"sprites": )") + sprites + "}}}");
        BuildReport refused;
        Atlases(refused);
        ASSERT_FALSE(refused.errors.empty()) << sprites;
        EXPECT_NE(refused.errors[0].find(named), std::string::npos) << refused.errors[0];
    }
}

TEST_F(ArtBuildTest, ASourceMissingAStemGroupFailsTheBuild) {
    std::string flower = kFlower;
    // Renaming the group leaves a well-formed SVG that merely lacks one stem. Both names are 9
    // characters long, and the first match in the text is the group's id.
    flower.replace(flower.find("stem-long"), 9, "stem-tall");
    Write(content_ / "art" / "families" / "flower" / "7.svg", flower);
    BuildReport report;
    Atlases(report);
    ASSERT_FALSE(report.errors.empty());
    // The message has to name the file and the missing group, so that an artist can find the place
    // to mend.
    EXPECT_NE(report.errors[0].find("7.svg"), std::string::npos) << report.errors[0];
    EXPECT_NE(report.errors[0].find("stem-long"), std::string::npos) << report.errors[0];
}

TEST_F(ArtBuildTest, TheSameSourcesGiveTheSameBytes) {
    BuildReport first;
    BuildReport second;
    std::vector<std::uint8_t> sheet;
    const auto a = Atlases(first);
    // This build also asks for the sheet, which the first did not, so the comparison shows that
    // asking for it leaves the entries unchanged.
    const auto b = BundleBuilder(content_, folder_.Path() / "assets").Build("spriteatlas", second, &sheet);
    ASSERT_EQ(a.size(), b.size());
    // Entries are compared by index, so their order has to be stable as well as their content.
    for (std::size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].name, b[i].name);
        // Comparing inside EXPECT_TRUE keeps a failure from printing the bytes; the entry's name
        // is enough to find it.
        EXPECT_TRUE(a[i].bytes == b[i].bytes) << a[i].name;
    }
    EXPECT_EQ(first.placeholders, second.placeholders);
    EXPECT_GT(sheet.size(), 8u);
}

TEST_F(ArtBuildTest, StemsOnTheBackTakeThePixelsPerUnitOfTheirHoleCount) {
    Write(content_ / "gamedata" / "kind.json", R"([{"id": 7, "size": 1}, {"id": 8, "size": 3}])");
    // Kind 8 gets a drawing here, so its sprites come from a source and not from a tile.
    Write(content_ / "art" / "families" / "flower" / "8.svg", kFlower);
    // Each entry applies from its size upwards until the next one: a kind of size 3 lies between 2
    // and 10 and takes the entry for 2.
    Write(content_ / "art" / "sprites.json", R"({"families": {"flower": {"size": [40, 100], "onBack": [
        {"size": 1, "pixelsPerUnit": 400}, {"size": 2, "pixelsPerUnit": 250, "scale": 2}, {"size": 10, "pixelsPerUnit": 120}]},
        "creature": {"size": [32, 32]}}})");
    BuildReport report;
    const auto entries = Atlases(report);
    ASSERT_TRUE(report.errors.empty()) << report.errors.front();
    struct Case {
        const char* atlas;
        const char* sprite;
        float pixelsPerUnit;
        float width;
    };
    // Kind 8 has three holes: the fit of two applies, drawn at twice the
    // pixels so it keeps its size in the world. Icons stay UI pictures.
    for (const Case& c : {Case{"Flower7", "red_long", 400, 40}, Case{"Flower7", "short", 400, 40},
                          Case{"Flower8", "red_medium", 500, 80}, Case{"Flower7", "icon_red", 100, 40},
                          Case{"Flower8", "icon_red", 100, 40}}) {
        const auto atlas = Find(entries, c.atlas);
        ASSERT_TRUE(atlas) << c.atlas;
        const auto sprite = atlas->GetSprite(c.sprite);
        ASSERT_TRUE(sprite) << c.atlas << "/" << c.sprite;
        EXPECT_EQ(sprite->pixelsPerUnit(), c.pixelsPerUnit) << c.atlas << "/" << c.sprite;
        EXPECT_EQ(sprite->rect().width, c.width) << c.atlas << "/" << c.sprite;
    }

    for (const char* bad : {R"({"size": 0, "pixelsPerUnit": 100})", R"({"size": 2})", R"({"size": 2, "pixelsPerUnit": -1})",
                            R"({"size": 2, "pixelsPerUnit": 100, "scale": 9})"}) {
        // Each case has one bad entry: a size of zero, no pixelsPerUnit, a negative one, or a
        // scale that is too large. The error must point to onBack.
        Write(content_ / "art" / "sprites.json",
              std::string(R"({"families": {"flower": {"onBack": [)") + bad + "]}}}");
        BuildReport refused;
        Atlases(refused);
        ASSERT_FALSE(refused.errors.empty()) << bad;
        EXPECT_NE(refused.errors[0].find("onBack"), std::string::npos) << refused.errors[0];
    }
}

TEST_F(ArtBuildTest, ASkinHoldsEveryPoseOfItsKindInTheSharedGrid) {
    // The place in this list is the pose's cell number in the skin: idle is 0 and walk is 1.
    Write(content_ / "art" / "families" / "creature" / "poses.json", R"(["idle", "walk"])");
    Write(content_ / "art" / "families" / "creature" / "walk.svg",
          R"(<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32"><rect width="32" height="32" fill="@pattern"/></svg>)");
    // Each texture names the creature kind whose poses fill it. Kind -1 has colours and kind 3 has
    // none, so one build covers a drawn skin and a skin of tiles.
    Write(content_ / "textures" / "charatexture.json",
          R"({"textures": [{"name": "anime-01", "creatureSkin": -1}, {"name": "rare_anime003", "creatureSkin": 3}]})");
    BuildReport report;
    const auto entries = BundleBuilder(content_, folder_.Path() / "assets").Build("charatexture", report);
    ASSERT_TRUE(report.errors.empty()) << report.errors.front();
    ASSERT_EQ(entries.size(), 2u);
    const auto skin = engine::PngDecoder::Decode(entries[0].bytes);
    ASSERT_TRUE(skin);
    EXPECT_EQ(entries[0].name, "anime-01");
    EXPECT_EQ(skin->width(), CreatureSkin::Width());
    // Two poses fit in one row of eight cells, so the texture is a single cell high.
    EXPECT_EQ(skin->height(), CreatureSkin::kCellPixels);
    // Each pose in its cell, in the kind's colours: the centre of a cell,
    // found through the texture coordinates a figure uses.
    struct Case {
        std::size_t pose;
        engine::Color32 colour;
    };
    // The idle pose is filled with @body, which is fur-brown for this kind, and walk with
    // @pattern, which is leaf.
    for (const Case& c : {Case{0, engine::Color32(0xa0, 0x52, 0x2d, 255)}, Case{1, engine::Color32(0, 0xaa, 0, 255)}}) {
        const auto uv = CreatureSkin::CellUv(c.pose, 2);
        // CellUv returns left, bottom, right and top as fractions of the texture, so the mean of
        // values 0 and 2 is the centre across, and that of 1 and 3 the centre upwards.
        const int x = static_cast<int>((uv[0] + uv[2]) * 0.5f * static_cast<float>(skin->width()));
        const int y = static_cast<int>((uv[1] + uv[3]) * 0.5f * static_cast<float>(skin->height()));
        EXPECT_EQ(engine::Color32(skin->GetPixel(x, y)), c.colour) << c.pose;
    }
    // Cells keep their edges clear, even where a pose is drawn to the edge
    // (the fixture's walk fills its canvas), so filtering never bleeds.
    for (const int y : {0, 64, 127}) {
        // Columns 0 and 127 are the two edges of the first cell, 128 and 255 those of the second.
        // Rows 0 and 127 are the bottom and top edges, and 64 lies between them.
        for (const int x : {0, 127, 128, 255}) EXPECT_EQ(engine::Color32(skin->GetPixel(x, y)).a, 0) << x << "," << y;
    }
    // Past the last pose the grid stays clear.
    const auto spare = CreatureSkin::CellUv(2, 2);
    // Index 2 is one past the last pose, yet still lies in the row of eight, so its centre can be
    // sampled and must be transparent.
    EXPECT_EQ(engine::Color32(skin->GetPixel(static_cast<int>((spare[0] + spare[2]) * 0.5f * skin->width()), 64)).a, 0);
    // Kind 3 has no colours: its poses are tiles, named as missing art.
    EXPECT_TRUE(Listed(report, "charatexture/rare_anime003/3_idle"));

    // Kind 9 is not in hedgehog.json at all. That is an error, unlike kind 3, which has a table
    // row and only lacks its colours.
    Write(content_ / "textures" / "charatexture.json", R"({"textures": [{"name": "anime09", "creatureSkin": 9}]})");
    BuildReport refused;
    BundleBuilder(content_, folder_.Path() / "assets").Build("charatexture", refused);
    ASSERT_FALSE(refused.errors.empty());
    EXPECT_NE(refused.errors[0].find("anime09"), std::string::npos) << refused.errors[0];
    EXPECT_NE(refused.errors[0].find("kind 9"), std::string::npos) << refused.errors[0];
}

TEST(CreatureSkinTest, CellsTileTheTextureRowByRowFromTheTop) {
    struct Case {
        std::size_t index, count;
        std::array<float, 4> uv;
    };
    // With 26 poses there are four rows, each 0.25 high. Index 9 is row 1, column 1, so it spans
    // 0.125 to 0.25 across and 0.5 to 0.75 upwards; index 25 = 3 x 8 + 1 is in the bottom row.
    // With 8 poses the one row takes the full height.
    for (const Case& c : {Case{0, 26, {0.0f, 0.75f, 0.125f, 1.0f}}, Case{9, 26, {0.125f, 0.5f, 0.25f, 0.75f}},
                          Case{25, 26, {0.125f, 0.0f, 0.25f, 0.25f}}, Case{7, 8, {0.875f, 0.0f, 1.0f, 1.0f}}}) {
        const auto uv = CreatureSkin::CellUv(c.index, c.count);
        for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(uv[i], c.uv[i]) << c.index << " of " << c.count << " [" << i << "]";
    }
    // The row count is rounded up: 26 / 8 gives 3 full rows and a part of a fourth.
    EXPECT_EQ(CreatureSkin::Height(26), 4 * CreatureSkin::kCellPixels);
    // Without any pose there is still one row, so the height is never zero.
    EXPECT_EQ(CreatureSkin::Height(0), CreatureSkin::kCellPixels);
}

}  // namespace
}  // namespace LocalApplication
