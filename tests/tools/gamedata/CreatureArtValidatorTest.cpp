// The tables against the creature figures and skins: our content passes, and
// broken copies of the art or the rows are refused naming the row or the
// animation.
#include "tools/gamedata/CreatureArtValidator.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "support/TempFolder.h"
#include "tools/gamedata/GameDataCompiler.h"

namespace LocalApplication {
namespace {

using nlohmann::json;

// The content folder of the source tree, holding the tables under gamedata and the art that
// ReadArt looks through.
const std::filesystem::path kContent = std::filesystem::path(POMELIN_SOURCE_DIR) / "content";

// Puts each message on its own line, so one find searches them all and a failure prints the full
// list.
std::string Joined(const std::vector<std::string>& lines) {
    std::string all;
    for (const auto& line : lines) all += line + "\n";
    return all;
}

// The source tables as editable JSON; a case can change a single field before validation.
json Sources() {
    std::vector<std::string> errors;
    json sources = GameDataCompiler::ReadSources(kContent / "gamedata", errors);
    EXPECT_TRUE(errors.empty()) << Joined(errors);
    return sources;
}

CreatureArtValidator::Art ContentArt() {
    std::vector<std::string> errors;
    auto art = CreatureArtValidator::ReadArt(kContent, errors);
    EXPECT_TRUE(errors.empty()) << Joined(errors);
    return art;
}

// The delivered flags are asserted first because undelivered art is not checked at all: Validate
// would then return no errors and the test would pass without comparing anything.
TEST(CreatureArtValidatorTest, OurContentPasses) {
    const auto art = ContentArt();
    ASSERT_TRUE(art.figuresDelivered);
    ASSERT_TRUE(art.skinsDelivered);
    EXPECT_TRUE(art.figures.contains(CreatureArtValidator::kBodyFigure));
    const auto errors = CreatureArtValidator::Validate(Sources(), art);
    EXPECT_TRUE(errors.empty()) << Joined(errors);
}

TEST(CreatureArtValidatorTest, BrokenCopiesAreRefusedNamingTheRowOrTheAnimation) {
    using Art = CreatureArtValidator::Art;
    struct Case {
        const char* what;
        // Gets the copies of both the tables and the art; a case changes whichever side it needs
        // and ignores the other.
        std::function<void(json&, Art&)> breakIt;
        // Text that must occur somewhere in the joined errors. Further errors are allowed, since
        // one missing figure can upset many rows.
        const char* message;
    };
    // The cases edit the shipped tables by position, so reordering or removing those rows means
    // updating the cases. Messages give the zero-based row index and the id, which need not agree,
    // as in "hedgehog row 2 (id 1)". Where a list mixes a known and an unknown animation, such as
    // "sit" and "dance", the message must name the unknown one.
    const Case cases[] = {
        {"the body without a creature animation",
         [](json&, Art& art) { art.figures["chara_normal"].erase("潜る"); },
         "the creatures: animation \"潜る\" is not on figure chara_normal"},
        {"no body figure at all", [](json&, Art& art) { art.figures.erase("chara_normal"); },
         "the creatures' body: figure chara_normal is missing from content/anim"},
        {"a goods animation the body lacks",
         [](json& s, Art&) { s["goods"][0]["charaAnimes"] = json::array({"sit", "dance"}); },
         "goods row 0 (id 1) charaAnimes: animation \"dance\" is not on figure chara_normal"},
        {"a goods place animation the body lacks",
         [](json& s, Art&) { s["goods"][1]["placeCharaAnimes"][0]["anime"] = "spin"; },
         "goods row 1 (id 2) placeCharaAnimes: animation \"spin\" is not on figure chara_normal"},
        {"an event body that was never drawn", [](json& s, Art&) { s["eventCharas"][0]["charas"][0]["animeId"] = 9; },
         "eventCharas row 0 (id 1) member 0: figure chara9 is missing from content/anim"},
        {"an event tap its body lacks", [](json& s, Art&) { s["eventCharas"][2]["charas"][1]["tapAnime"] = "flip"; },
         "eventCharas row 2 (id 3) member 1 tapAnime: animation \"flip\" is not on figure chara7"},
        {"an event idle its body lacks",
         [](json& s, Art&) { s["eventCharas"][1]["charas"][0]["normalAnimes"] = json::array({"idle", "nap"}); },
         "eventCharas row 1 (id 2) member 0 normalAnimes: animation \"nap\" is not on figure chara8"},
        {"an event effect the effect figure lacks", [](json& s, Art&) { s["eventCharas"][2]["effect"] = "rain"; },
         "eventCharas row 2 (id 3) effect: animation \"rain\" is not on figure effect"},
        {"a watering can the effect figure lacks", [](json&, Art& art) { art.figures["effect"].erase("じょうろ金"); },
         "the \"Effect\" template: animation \"じょうろ金\" is not on figure effect"},
        {"a kind without its skin", [](json&, Art& art) { art.skins.erase("anime01"); },
         "hedgehog row 2 (id 1): no skin anime01"},
    };
    // Read once and copied for every case, so that one case's damage does not leak into the next.
    const json sources = Sources();
    const Art art = ContentArt();
    for (const auto& c : cases) {
        json brokenSources = sources;
        Art brokenArt = art;
        c.breakIt(brokenSources, brokenArt);
        const auto errors = CreatureArtValidator::Validate(brokenSources, brokenArt);
        EXPECT_NE(Joined(errors).find(c.message), std::string::npos) << c.what << ":\n" << Joined(errors);
    }
}

// Runs through two stages in one folder: first empty, where missing art is no error, then with an
// anim folder, where everything the tables ask for must be there.
TEST(CreatureArtValidatorTest, FiguresAreCheckedOnceTheArtFolderExists) {
    testsupport::TempFolder content;
    std::vector<std::string> errors;
    auto art = CreatureArtValidator::ReadArt(content.Path(), errors);
    EXPECT_TRUE(errors.empty());
    EXPECT_FALSE(art.figuresDelivered);
    EXPECT_FALSE(art.skinsDelivered);
    EXPECT_TRUE(CreatureArtValidator::Validate(Sources(), art).empty()) << "nothing delivered, nothing to check against";

    std::filesystem::create_directories(content / "anim");
    // A body figure with a single animation, so the other creature animations count as missing.
    std::ofstream(content / "anim" / "chara_normal.json") << R"({"animations": [{"name": "歩く"}]})";
    // Broken JSON beside a good figure: it must be reported by file name without keeping
    // chara_normal from being read.
    std::ofstream(content / "anim" / "broken.json") << "{";
    // The art is read again because the result is a snapshot; the folder made since then does not
    // show in the earlier one.
    art = CreatureArtValidator::ReadArt(content.Path(), errors);
    EXPECT_NE(Joined(errors).find("content/anim/broken.json: not a figure in JSON"), std::string::npos) << Joined(errors);
    ASSERT_TRUE(art.figuresDelivered);
    // A figure is kept as the set of its animation names. If it had not been read, the index would
    // give an empty set and the comparison would fail.
    EXPECT_EQ(art.figures["chara_normal"], std::set<std::string>{"歩く"});
    const std::string found = Joined(CreatureArtValidator::Validate(Sources(), art));
    EXPECT_NE(found.find("animation \"走る\" is not on figure chara_normal"), std::string::npos) << found;
    // Once the folder exists, a figure with no file at all is an error as well, not just a missing
    // animation.
    EXPECT_NE(found.find("figure chara7 is missing"), std::string::npos) << "delivered art misses nothing silently";
}

// Two digits are a minimum, not a limit: 5 is padded to 05 while 101 stays whole. The minus sign
// does not count towards the width, so -1 becomes -01; a plain "%02d" would give -1.
TEST(CreatureArtValidatorTest, SkinNamesHaveAtLeastTwoDigits) {
    const std::pair<int, const char*> cases[] = {{0, "anime00"}, {5, "anime05"}, {42, "anime42"}, {101, "anime101"},
                                                 {-1, "anime-01"}};
    for (const auto& [id, name] : cases) EXPECT_EQ(CreatureArtValidator::SkinName(id), name) << id;
}

}  // namespace
}  // namespace LocalApplication
