// Kind pictures for the default atlas, drawn from the creature family's kind
// sources and named the way the game formats kind ids.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/assets/SpriteAtlasCodec.h"
#include "support/TempFolder.h"
#include "tools/bundles/BundleBuilder.h"
#include "tools/bundles/ContentFile.h"
#include "tools/bundles/CreaturePortraits.h"

namespace LocalApplication {
namespace {

namespace fs = std::filesystem;

// Replaces a file that already exists, which lets a test swap in its own idle pose after SetUp has
// written the plain one.
void Write(const fs::path& file, const std::string& text) { bundletest::WriteContentFile(file, text); }

// A content folder just large enough for the atlas build. SetUp writes what the tests share:
// palette, kind tables and two poses. The portraits entry is what varies, so each test supplies
// its own.
class CreaturePortraitsTest : public ::testing::Test {
protected:
    void SetUp() override {
        content_ = folder_.Path() / "content";
        Write(content_ / "art" / "palette.json",
              R"({"leaf": "#00aa00", "leaf-light": "#00ff00", "leaf-dark": "#005500",
                  "fur-brown": "#a0522d", "fur-brown-light": "#c0724d", "fur-brown-dark": "#80320d",
                  "outline": "#4a2f24"})");
        // Kind 3 is in this table but gets no entry in kinds.json below, which makes it the kind
        // without colours. The ids are also out of order on purpose of coverage: negative, one
        // digit, and the event kind 107 from the other table.
        Write(content_ / "gamedata" / "hedgehog.json", R"([{"id": -1}, {"id": 5}, {"id": 3}])");
        Write(content_ / "gamedata" / "eventCharas.json", R"([{"charas": [{"charaId": 107}]}])");
        Write(content_ / "art" / "families" / "creature" / "poses.json", R"(["idle", "walk"])");
        Write(content_ / "art" / "families" / "creature" / "kinds.json",
              R"({"-1": {"body": "fur-brown", "pattern": "leaf"}, "5": {"body": "leaf", "pattern": "fur-brown"},
                  "107": {"body": "leaf", "pattern": "leaf"}})");
        // Both poses fill their whole canvas, idle with the body colour and walk with the pattern
        // colour.
        Write(content_ / "art" / "families" / "creature" / "idle.svg",
              R"(<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32"><rect width="32" height="32" fill="@body"/></svg>)");
        Write(content_ / "art" / "families" / "creature" / "walk.svg",
              R"(<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32"><rect width="32" height="32" fill="@pattern"/></svg>)");
    }

    // Splices the portraits text into the catalogue as raw JSON, runs the whole atlas build and
    // decodes the atlas named "atlas". Null means the build gave no such atlas; the reasons are in
    // the report, so callers look there first.
    std::shared_ptr<engine::SpriteAtlas> DefaultAtlas(const std::string& portraits, BuildReport& report) const {
        Write(content_ / "art" / "sprites.json",
              R"({"families": {"creature": {"size": [32, 32]}}, "portraits": )" + portraits + "}");
        for (const auto& e : BundleBuilder(content_, folder_.Path() / "assets").Build("spriteatlas", report)) {
            if (e.name == "atlas") return engine::SpriteAtlasCodec::Decode(e.name, e.bytes);
        }
        return nullptr;
    }

    testsupport::TempFolder folder_;
    fs::path content_;
    std::vector<std::string> errors_;
};

TEST(CreaturePortraitsKindId, WritesAtLeastTwoCharacters) {
    // The minus sign counts towards the two characters, so -1 stays "-1" while 5 becomes "05". An
    // id that is already longer, such as 107, is left whole.
    for (const auto& [id, text] : {std::pair{-1, "-1"}, std::pair{0, "00"}, std::pair{5, "05"}, std::pair{107, "107"}}) {
        EXPECT_EQ(CreaturePortraits::KindId(id), text) << id;
    }
}

TEST_F(CreaturePortraitsTest, EveryKindOfTheTablesGetsEachPortraitInItsLook) {
    BuildReport report;
    // Two entries over four kinds. The second leaves out the pivot, and both ask for sizes other
    // than the 32 by 32 of the pose.
    const auto atlas = DefaultAtlas(R"([{"prefix": "preview_", "pose": "walk", "size": [60, 40], "pivot": [0.5, 0.5]},
                                        {"prefix": "icon", "pose": "idle", "size": [20, 20]}])",
                                    report);
    ASSERT_TRUE(report.errors.empty()) << report.errors.front();
    ASSERT_TRUE(atlas);
    // The prefix is joined to the id as it stands, so a separator has to be part of the prefix:
    // "preview_" gives "preview_05", "icon" gives "icon05". Kind 107 shows that the event table is
    // read too.
    for (const char* name : {"preview_-1", "preview_05", "preview_107", "icon-1", "icon05", "icon107"}) {
        EXPECT_TRUE(atlas->GetSprite(name)) << name;
    }
    const auto preview = atlas->GetSprite("preview_05");
    ASSERT_TRUE(preview);
    // The size comes from the portrait entry, not from the pose's canvas.
    EXPECT_EQ(preview->rect().width, 60);
    EXPECT_EQ(preview->rect().height, 40);
    EXPECT_EQ(preview->pivotFraction().y, 0.5f);

    // Kind 3 has no colours: its portraits are tiles, listed like missing art.
    for (const char* where : {"atlas/preview_03", "atlas/icon03"}) {
        EXPECT_NE(std::find(report.placeholders.begin(), report.placeholders.end(), where), report.placeholders.end())
            << where;
    }
    for (const char* where : {"atlas/preview_05", "atlas/icon-01"}) {
        EXPECT_EQ(std::find(report.placeholders.begin(), report.placeholders.end(), where), report.placeholders.end())
            << where;
    }
}

TEST_F(CreaturePortraitsTest, AnAreaDrawsThatPartOfThePoseOverTheWholePicture) {
    // The pose fills only the top half of its canvas: the whole canvas leaves
    // the lower half of the picture empty, the top half as area fills it.
    Write(content_ / "art" / "families" / "creature" / "idle.svg",
          R"(<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32" viewBox="0 0 32 32"><rect width="32" height="16" fill="@body"/></svg>)");
    // Loaded here because planning and painting are called directly below and both need the
    // palette.
    const auto palette = Palette::Load(content_ / "art" / "palette.json", errors_);
    ASSERT_TRUE(palette);
    // Each pair is the text added to the entry and the drawn height expected. The picture is 32
    // high: the whole 32-high canvas keeps its scale, so the 16-high body stays 16. The 16-high
    // area is drawn at twice the scale, so the same body comes out 32 high.
    for (const auto& [area, drawn] : {std::pair{"", 16}, std::pair{R"(, "area": [0, 0, 32, 16])", 32}}) {
        const auto catalogue = nlohmann::json::parse(
            std::string(R"({"families": {"creature": {"size": [32, 32]}}, "portraits": [{"prefix": "icon", "pose": "idle", "size": [64, 32])") +
            area + "}]}");
        BuildReport report;
        const BundleBuilder builder(content_, folder_.Path() / "assets");
        // Planning comes first and its result is painted. Stopping there leaves the painted images
        // at hand, so their drawn height can be measured without decoding an atlas.
        const auto painted = BundleBuilder::PaintAtlases(builder.PlanAtlases(catalogue, *palette, report), *palette, report);
        ASSERT_TRUE(report.errors.empty()) << report.errors.front();
        // Points into painted, so it is good only while that list lives. It stays null if the
        // sprite was not made, which the check after the loop catches.
        const SpritePainter::Painted* icon = nullptr;
        for (const auto& atlas : painted) {
            for (const auto& sprite : atlas.sprites) {
                if (atlas.name == "atlas" && sprite.spriteSpec.name == "icon05") icon = &sprite;
            }
        }
        ASSERT_TRUE(icon) << area;
        EXPECT_EQ(icon->image.DrawnHeight(), drawn) << area;
    }
}

TEST_F(CreaturePortraitsTest, ThePoseMotionMarksAreLeftOutOfThePicture) {
    // The body fills the top half; the motion marks alone reach the bottom.
    Write(content_ / "art" / "families" / "creature" / "idle.svg",
          R"(<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32" viewBox="0 0 32 32"><rect width="32" height="16" fill="@body"/>)"
          R"(<g id="effects"><rect y="28" width="4" height="4" fill="@body"/></g></svg>)");
    const auto palette = Palette::Load(content_ / "art" / "palette.json", errors_);
    ASSERT_TRUE(palette);
    const auto catalogue = nlohmann::json::parse(
        R"({"families": {"creature": {"size": [32, 32]}}, "portraits": [{"prefix": "icon", "pose": "idle", "size": [32, 32]}]})");
    BuildReport report;
    const BundleBuilder builder(content_, folder_.Path() / "assets");
    const auto painted = BundleBuilder::PaintAtlases(builder.PlanAtlases(catalogue, *palette, report), *palette, report);
    ASSERT_TRUE(report.errors.empty()) << report.errors.front();
    // Minus one means not found. For the portrait that fails the comparison below; for the figure
    // it skips the check, so the figure's pose is compared only when it is among the painted
    // sprites.
    int portraitHeight = -1, figureHeight = -1;
    for (const auto& atlas : painted) {
        for (const auto& sprite : atlas.sprites) {
            if (sprite.spriteSpec.name == "icon05") portraitHeight = sprite.image.DrawnHeight();
            // The creature's own sprites put the id before the pose name, unlike the portraits,
            // where it follows the prefix.
            if (sprite.spriteSpec.name == "05_idle") figureHeight = sprite.image.DrawnHeight();
        }
    }
    EXPECT_EQ(portraitHeight, 16);
    // The figure's own pose keeps them.
    if (figureHeight >= 0) EXPECT_EQ(figureHeight, 32);
}

TEST_F(CreaturePortraitsTest, ABadEntryStopsTheBuildNamingIt) {
    // Each case pairs a portraits value with words the error must contain: a missing prefix, an
    // unknown pose, a zero size, an object in place of the list, an empty area and a name used
    // twice. The last is expected to name kind -1, the first id in the kind table.
    for (const auto& [portraits, named] :
         {std::pair{R"([{"pose": "idle"}])", "prefix and a pose"},
          std::pair{R"([{"prefix": "icon", "pose": "dance"}])", "\"dance\""},
          std::pair{R"([{"prefix": "icon", "pose": "idle", "size": [0, 4]}])", "size"},
          std::pair{R"({"prefix": "icon"})", "must be a list"},
          std::pair{R"([{"prefix": "icon", "pose": "idle", "area": [0, 0, 0, 8]}])", "area"},
          // Two entries that give a kind the same name.
          std::pair{R"([{"prefix": "preview_", "pose": "idle"}, {"prefix": "preview_", "pose": "walk"}])",
                    "\"preview_-1\""}}) {
        // A fresh report for each case, so the first error belongs to this entry and not to an
        // earlier one.
        BuildReport report;
        // The atlas is ignored; the report is what this test is about.
        DefaultAtlas(portraits, report);
        ASSERT_FALSE(report.errors.empty()) << portraits;
        // The first error is the one examined, so the bad entry must be reported ahead of anything
        // that follows from it.
        EXPECT_NE(report.errors[0].find(named), std::string::npos) << report.errors[0];
    }
}

}  // namespace
}  // namespace LocalApplication
