// The creature figures of content/anim against the skins the bundle build
// composes: every figure reads as the game reads it, its cells sit where the
// skin grid puts the poses, its textures are built, and it has the
// animations the creatures play.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/anim/AnimDataReader.h"
#include "tools/bundles/CreatureSkin.h"

namespace LocalApplication {
namespace {

namespace fs = std::filesystem;
// Root of the content under test, fixed when the test is compiled, so these tests read real data
// from disk and their results change with it.
const fs::path kContent = POMELIN_CONTENT_DIR;

// Reads bytes unchanged, with no newline translation. A file that cannot be opened gives an empty
// string here, so the failure shows up later in whatever parses the text.
std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Parsing throws on empty or malformed text, so a missing table ends the calling test with an
// exception instead of passing as an empty list.
nlohmann::json ReadJson(const fs::path& file) { return nlohmann::json::parse(ReadText(file)); }

// Takes the figure's name without folder or extension. A figure that does not read records a
// failure and comes back null, so callers test the pointer and go on to the next figure.
std::shared_ptr<const engine::AnimData> Figure(const std::string& name) {
    const auto result = engine::AnimDataReader::Read(ReadText(kContent / "anim" / (name + ".json")));
    EXPECT_TRUE(result.data) << name << ": " << result.error;
    return result.data;
}

// The textures of the creature bundle, of the goods bundle, whose sheets
// the goods' layer figures play from, and of the wrapping bundle, whose
// papers the parcel figures show.
std::set<std::string> BuiltTextures() {
    // A name from any of the three lists counts as built, and repeats collapse in the set. These
    // are the names the lists promise; no picture is opened here.
    std::set<std::string> names;
    for (const char* bundle : {"charatexture.json", "goodstexture.json", "wrappingtexture.json"}) {
        const auto list = ReadJson(kContent / "textures" / bundle);
        for (const auto& item : list["textures"]) names.insert(item["name"].get<std::string>());
    }
    return names;
}

// The bodies: the shared one of the ordinary kinds and one per event row.
std::vector<std::string> Bodies() {
    std::vector<std::string> names{"chara_normal"};
    for (const auto& row : ReadJson(kContent / "gamedata" / "eventCharas.json")) {
        // The number is written without padding, so animeId 7 asks for the figure "chara7". The
        // skins further down are named from charaId, which is a separate field.
        for (const auto& chara : row["charas"]) names.push_back("chara" + std::to_string(chara["animeId"].get<int>()));
    }
    return names;
}

TEST(CreatureFigureContentTest, EveryFigureReadsAndNamesBuiltTextures) {
    const auto textures = BuiltTextures();
    // With an error code the iterator does not throw on a missing folder but starts at its end.
    // The loop then runs zero times, and the figure count after it is what fails the test.
    std::error_code ec;
    int figures = 0;
    for (const auto& item : fs::directory_iterator(kContent / "anim", ec)) {
        if (item.path().extension() != ".json") continue;
        // Counted before reading, so a broken figure is reported for what it is and not also as an
        // empty folder.
        ++figures;
        const auto data = Figure(item.path().stem().string());
        if (!data) continue;
        for (const auto& map : data->cellMaps) {
            EXPECT_TRUE(textures.count(map.texture)) << item.path().filename() << " names texture " << map.texture;
        }
    }
    EXPECT_GT(figures, 0);
}

TEST(CreatureFigureContentTest, BodyCellsSitWhereTheSkinGridPutsThePoses) {
    // The order of this list is the order of the cells: pose i must be cell i, both in the figure
    // and in the skin grid.
    const auto poses = ReadJson(kContent / "art" / "families" / "creature" / "poses.json").get<std::vector<std::string>>();
    for (const auto& name : Bodies()) {
        const auto data = Figure(name);
        if (!data) continue;
        ASSERT_FALSE(data->cellMaps.empty()) << name;
        const auto& cells = data->cellMaps[0].cells;
        // Fatal, because the loop below indexes both lists with the same i.
        ASSERT_EQ(cells.size(), poses.size()) << name;
        for (std::size_t i = 0; i < poses.size(); ++i) {
            // The grid depends on the number of poses as well as the index, so adding a pose can
            // move the cells of the others. The four results are compared as left and low x and y,
            // then the far x and y.
            const auto uv = CreatureSkin::CellUv(i, poses.size());
            EXPECT_EQ(cells[i].name, poses[i]) << name;
            EXPECT_NEAR(cells[i].uvMin.x, uv[0], 1e-5) << name << " " << poses[i];
            EXPECT_NEAR(cells[i].uvMin.y, uv[1], 1e-5) << name << " " << poses[i];
            EXPECT_NEAR(cells[i].uvMax.x, uv[2], 1e-5) << name << " " << poses[i];
            EXPECT_NEAR(cells[i].uvMax.y, uv[3], 1e-5) << name << " " << poses[i];
        }
        // The back locator is part 1 and the ribbon's part 2; both visible at rest.
        ASSERT_GE(data->parts.size(), 3u) << name;
        // Parts are checked by index as well as by name, so inserting a part ahead of these two
        // breaks the test even if both names survive.
        EXPECT_EQ(data->parts[1].name, "back") << name;
        EXPECT_EQ(data->parts[2].name, "ribbon") << name;
        // One nonzero coordinate is enough; this rules out a back locator left at the origin.
        EXPECT_NE(data->parts[1].position, engine::Vector2(0, 0)) << name;
    }
}

TEST(CreatureFigureContentTest, BodiesHaveEveryAnimationTheCreaturesAndGoodsPlay) {
    // Names that must exist whatever the tables say. The goods tables add theirs below; a repeated
    // name merely gets looked up twice.
    std::vector<std::string> common{"ひくひく", "まばたき", "きょろきょろ", "首傾げる", "寝る",   "歩く",   "走る",
                                    "発見",     "もぐもぐ", "潜る",         "戻る",     "水浴び", "ぷるぷる", "イヤイヤ",
                                    "ぱちぱち", "びっくり", "びっくり_short", "るんるん", "ふるふる", "腹みせ", "汗汗",
                                    "つままれ", "わたわた"};
    for (const char* table : {"goods.json", "eventGoods.json"}) {
        for (const auto& row : ReadJson(kContent / "gamedata" / table)) {
            // Both keys are optional: a row without one falls back to an empty array and adds
            // nothing. The first holds plain names, the second objects with the name under
            // "anime".
            for (const auto& anime : row.value("charaAnimes", nlohmann::json::array())) common.push_back(anime.get<std::string>());
            for (const auto& place : row.value("placeCharaAnimes", nlohmann::json::array())) common.push_back(place["anime"].get<std::string>());
        }
    }
    // Gathered over all event rows before any body is checked, so an event body must have the
    // animations of every event creature, not just those of its own row.
    std::vector<std::string> event;
    for (const auto& row : ReadJson(kContent / "gamedata" / "eventCharas.json")) {
        for (const auto& chara : row["charas"]) {
            for (const auto& anime : chara["normalAnimes"]) event.push_back(anime.get<std::string>());
            event.push_back(chara["tapAnime"].get<std::string>());
        }
    }
    for (const auto& name : Bodies()) {
        const auto data = Figure(name);
        if (!data) continue;
        // The lookup gives an index, and 0 is a valid one, hence the comparison with 0 instead of
        // a truth test.
        for (const auto& anime : common) EXPECT_GE(data->FindAnimation(anime), 0) << name << " lacks " << anime;
        // The shared body is excused from the event animations.
        if (name == "chara_normal") continue;
        for (const auto& anime : event) EXPECT_GE(data->FindAnimation(anime), 0) << name << " lacks " << anime;
    }
}

TEST(CreatureFigureContentTest, EveryKindHasItsSkin) {
    const auto textures = BuiltTextures();
    for (const auto& row : ReadJson(kContent / "gamedata" / "hedgehog.json")) {
        const int id = row["id"].get<int>();
        char name[32];
        // The minus sign is part of the format and the number is made positive, since "%02d" would
        // count the sign as one of its two characters. So -1 gives "anime-01", 5 gives "anime05"
        // and 107 gives "anime107".
        std::snprintf(name, sizeof name, id < 0 ? "anime-%02d" : "anime%02d", id < 0 ? -id : id);
        EXPECT_TRUE(textures.count(name)) << name;
    }
    for (const auto& row : ReadJson(kContent / "gamedata" / "eventCharas.json")) {
        for (const auto& chara : row["charas"]) {
            char name[32];
            // Event skins pad to three digits: charaId 7 would need "rare_anime007".
            std::snprintf(name, sizeof name, "rare_anime%03d", chara["charaId"].get<int>());
            EXPECT_TRUE(textures.count(name)) << name;
        }
    }
}

}  // namespace
}  // namespace LocalApplication
