// The wrapping table, its parcel figures and its textures agree.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/anim/AnimDataReader.h"
#include "game/data/master/OdsReader.h"
#include "game/data/master/OdsTables.h"
#include "game/data/master/WrappingOds.h"
#include "tools/gamedata/GameDataCompiler.h"

namespace LocalApplication {
namespace {

// Points into the source tree, so the tests read the content as it is edited and not a built copy.
const std::filesystem::path kContent = std::filesystem::path(POMELIN_SOURCE_DIR) / "content";

// Read as binary so that the bytes stay as they are. A missing file gives an empty string, at
// which the JSON parser throws and the test fails.
std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The rows read as the game reads them, from a source list of rows.
std::vector<WrappingOds> Rows(const nlohmann::json& wrappings) {
    // The rows go through the compiler and back through the reader, so a value lost on the way
    // would show. A failed compile gives no rows, which the callers would see as an empty table.
    std::vector<std::string> errors;
    const auto assets = GameDataCompiler::Compile({{"wrappings", wrappings}}, errors, false);
    EXPECT_TRUE(assets.has_value()) << (errors.empty() ? "" : errors.front());
    if (!assets) return {};
    OdsTables tables;
    EXPECT_TRUE(OdsReader::ReadData(assets->data, tables, errors)) << (errors.empty() ? "" : errors.front());
    return tables.wrappings;
}

// Only the ids matter, as the list that the eventId of a row is checked against.
std::vector<int> EventIds() {
    std::vector<int> ids;
    for (const auto& row : nlohmann::json::parse(ReadText(kContent / "gamedata" / "eventDates.json"))) ids.push_back(row["id"]);
    return ids;
}

nlohmann::json ShippedRows() { return nlohmann::json::parse(ReadText(kContent / "gamedata" / "wrappings.json")); }

TEST(WrappingContentTest, ShippedTableKeepsEveryRule) {
    const auto rows = Rows(ShippedRows());
    ASSERT_FALSE(rows.empty());
    const auto events = EventIds();
    // The errors are joined into one message, so a single run names everything that is wrong with
    // the table.
    const auto errors = WrappingOds::Validate(rows, events);
    std::string all;
    for (const auto& e : errors) all += e + "\n";
    EXPECT_TRUE(errors.empty()) << all;

    // What the screens count on beyond the rules: a free first background,
    // so a plain gift costs nothing, and one row of an event.
    const auto firstBackground = std::find_if(rows.begin(), rows.end(), [](const WrappingOds& row) {
        return row.Category() == WrappingOds::CategoryBackground;
    });
    ASSERT_NE(firstBackground, rows.end());
    // A zero in either currency is enough, because the rules refuse a row priced in one currency
    // only: after Validate, zero in one means zero in both.
    EXPECT_TRUE(firstBackground->Silver() == 0 || firstBackground->Gold() == 0);
    // Rows without an event carry a negative eventId and are not counted.
    EXPECT_EQ(std::count_if(rows.begin(), rows.end(), [](const WrappingOds& row) { return row.EventId() >= 0; }), 1);
}

// Each case adds one fault to a table that is otherwise in order, so the message can only come
// from that fault.
TEST(WrappingContentTest, BrokenRowsAreNamed) {
    struct Case {
        nlohmann::json rows;
        const char* problem;
    };
    auto row = [](int id, int silver, int gold, int anime, int eventId = -1) {
        return nlohmann::json{{"id", id}, {"silver", silver}, {"gold", gold}, {"anime", anime}, {"eventId", eventId},
                              {"animeName", ""}};
    };
    // One valid row per style, with ids 1 to StyleCount, so that the rule about styles without a
    // row stays quiet in the other cases.
    nlohmann::json styles = nlohmann::json::array();
    for (int anime = 0; anime < WrappingOds::StyleCount; ++anime) styles.push_back(row(anime + 1, 10, 1, anime));
    // Works on a copy, so the cases do not affect each other. The extra rows come after the styles
    // and must have rising ids, unless the order is what the case is about.
    auto with = [&styles](std::initializer_list<nlohmann::json> extra) {
        nlohmann::json all = styles;
        for (const auto& r : extra) all.push_back(r);
        return all;
    };
    // An empty problem means that the table must pass. Most cases bring the background row 30001
    // along, since its absence is a fault of its own. In the last case only style 0 has a row, so
    // style 7 must be among those reported.
    const Case cases[] = {
        {with({row(30001, 0, 0, 0)}), ""},
        {with({row(30001, 50, 0, 0)}), "(id 30001): priced in one currency only"},
        {with({row(30001, 0, 5, 0)}), "(id 30001): priced in one currency only"},
        {with({row(10001, -1, 5, 0), row(30001, 0, 0, 0)}), "(id 10001): negative price"},
        {with({row(10001, 5, 1, 8), row(30001, 0, 0, 0)}), "(id 10001): style 8 outside 0..7"},
        {with({row(30001, 0, 0, 0), row(40001, 0, 0, 0)}), "(id 40001): no such category"},
        {with({row(20001, 5, 1, 0, 99), row(30001, 0, 0, 0)}), "(id 20001): event 99 not in eventDates"},
        {with({row(30002, 0, 0, 0), row(30001, 0, 0, 0)}), "(id 30001): id not above the previous row's"},
        {with({}), "no background row"},
        {nlohmann::json::array({row(1, 10, 1, 0), row(30001, 0, 0, 0)}), "style 7 has no wrapping row"},
    };
    // A small list of its own keeps this test apart from the shipped events: 99 is not in it, and
    // -1 stands for no event.
    const std::vector<int> events = {1, 2};
    for (const auto& c : cases) {
        const auto errors = WrappingOds::Validate(Rows(c.rows), events);
        std::string all;
        for (const auto& e : errors) all += e + "\n";
        if (std::string(c.problem).empty()) {
            EXPECT_TRUE(errors.empty()) << all;
        } else {
            // Only the expected text is looked for, so a case may raise further errors, as the
            // last one does for the other styles.
            EXPECT_NE(all.find(c.problem), std::string::npos) << c.problem << "\n" << all;
        }
    }
}

// Each style's figure: the creature on cell map 0, then one map per category
// named by its digit, and a variant of its first animation for every
// animation name a row of that style asks for. Every row has its texture.
TEST(WrappingContentTest, FiguresAndTexturesServeEveryRow) {
    // The shipped table is used here, so a new row fails until its animation and its texture
    // exist.
    const auto rows = Rows(ShippedRows());
    for (int anime = 0; anime < WrappingOds::StyleCount; ++anime) {
        const std::string name = WrappingOds::TemplateName(anime);
        const auto read = engine::AnimDataReader::Read(ReadText(kContent / "anim" / (name + ".json")));
        ASSERT_NE(read.data, nullptr) << name << ": " << read.error;
        const auto& maps = read.data->cellMaps;
        // Checked before the loop, which reads maps 0 to 3 without looking at the size. Further
        // maps are allowed.
        ASSERT_GE(maps.size(), 4u) << name;
        // Only the first character counts; the rest of a map's name is free.
        for (int map = 0; map < 4; ++map) EXPECT_EQ(maps[map].name.substr(0, 1), std::to_string(map)) << name;
        ASSERT_FALSE(read.data->animations.empty()) << name;
        std::set<std::string> animations;
        for (const auto& clip : read.data->animations) animations.insert(clip.name);
        const std::string first = read.data->animations.front().name;
        for (const auto& row : rows) {
            // A background is no part of the figure, a row of another style is checked in its own
            // round, and an empty name asks for no variant.
            if (row.Category() == WrappingOds::CategoryBackground || row.Anime() != anime || row.AnimeName().empty())
                continue;
            // The variant is named after the first animation: with wrap as the first, a row that
            // asks for sparkle needs wrap_sparkle.
            EXPECT_TRUE(animations.count(first + "_" + row.AnimeName())) << name << " lacks " << first << "_"
                                                                          << row.AnimeName();
        }
    }

    std::set<std::string> listed;
    const auto bundle = nlohmann::json::parse(ReadText(kContent / "textures" / "wrappingtexture.json"));
    for (const auto& entry : bundle["textures"]) listed.insert(entry["name"].get<std::string>());
    // A texture must be both listed in the bundle and present as a file. The check goes from the
    // rows outwards, so a texture without a row is not noticed.
    for (const auto& row : rows) {
        EXPECT_TRUE(listed.count(row.AssetName())) << row.AssetName();
        EXPECT_TRUE(std::filesystem::exists(kContent / "textures" / "wrappingtexture" / (row.AssetName() + ".svg")))
            << row.AssetName();
    }
}

}  // namespace
}  // namespace LocalApplication
