// Hole ids on a creature's back, and the table of layouts they come from.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include <nlohmann/json.hpp>

#include "game/data/master/HoleLayoutTable.h"
#include "game/data/master/MasterAssetSource.h"
#include "game/data/save/HolesData.h"
#include "tools/gamedata/GameDataCompiler.h"

namespace LocalApplication {
namespace {

using engine::Vector2;
using nlohmann::json;

HolePositions Singles(int count) {
    std::vector<Vector2> poses;
    for (int i = 0; i < count; ++i) poses.push_back({0.1f * static_cast<float>(i), 0.0f});
    return HolePositions(poses, {});
}

// Five single holes and three groups: the groups are ids 5, 6 and 7.
HolePositions FiveAndThreeGroups() {
    return HolePositions({{0, -0.6f}, {0, 0}, {0, 0.6f}, {0.4f, -0.3f}, {0.4f, 0.3f}},
                         {{{0, 1}, {0, -0.3f}}, {{1, 3, 4}, {0.3f, 0}}, {{0, 1, 2, 3}, {0.2f, -0.1f}}});
}

TEST(HolePositionsTest, HoleIdsNameSinglesGroupsAndTheWholeBack) {
    const HolePositions layout = FiveAndThreeGroups();
    struct Case {
        int id;
        Vector2 position;
        int size;
        std::vector<int> holes;
    };
    const Case cases[] = {
        {0, {0, -0.6f}, 1, {0}},
        {4, {0.4f, 0.3f}, 1, {4}},
        {5, {0, -0.3f}, 2, {0, 1}},
        {6, {0.3f, 0}, 3, {1, 3, 4}},
        {7, {0.2f, -0.1f}, 4, {0, 1, 2, 3}},
        {-1, {0, 0}, 10, {0, 1, 2, 3, 4}},
        {-7, {0, 0}, 10, {0, 1, 2, 3, 4}},  // any negative id is the whole back
        {8, {0, 0}, 0, {}},                 // past the last group: nothing
    };
    for (const auto& c : cases) {
        EXPECT_EQ(layout[c.id], c.position) << c.id;
        EXPECT_EQ(layout.GetHoleSize(c.id), c.size) << c.id;
        EXPECT_EQ(layout.GetHoles(c.id), c.holes) << c.id;
    }
    EXPECT_EQ(layout.Count(), 5);
    EXPECT_EQ(layout.GetAllIndices(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
}

TEST(HolePositionsTest, PlacesForAFlowerOfEachSize) {
    const HolePositions grouped = FiveAndThreeGroups();
    struct Case {
        const char* what;
        HolePositions layout;
        int holeCount;
        std::vector<int> ids;
    };
    const Case cases[] = {
        {"single holes", grouped, 1, {0, 1, 2, 3, 4}},
        {"pairs", grouped, 2, {5}},
        {"fours", grouped, 4, {7}},
        {"no group of that size", HolePositions({{0, 0}, {0, 1}}, {{{0, 1}, {0, 0.5f}}}), 3, {}},
        {"a big tree on a small back", Singles(6), 10, {-1}},
        {"single holes on an empty back", HolePositions(), 1, {}},
        {"no flower of zero holes", grouped, 0, {}},
    };
    for (const auto& c : cases) EXPECT_EQ(c.layout.GetIndices(c.holeCount), c.ids) << c.what;

    // The whole back is offered among all places only from ten holes on.
    EXPECT_EQ(Singles(6).GetAllIndices(), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(Singles(9).GetAllIndices().back(), 8);
    EXPECT_EQ(Singles(10).GetAllIndices().back(), -1);
}

class HolesDataTest : public ::testing::Test {
protected:
    void TearDown() override {
        MasterAssetSource::ResetAssetSource();
        HolesData::Reload();
    }

    // Serves the layouts through the table compiler, as the bundle holds them.
    static void Serve(const json& layouts) {
        std::vector<std::string> errors;
        const auto assets = GameDataCompiler::Compile(json{{"HolesData", {{"layouts", layouts}}}}, errors, false);
        ASSERT_TRUE(assets.has_value()) << (errors.empty() ? "" : errors.front());
        const auto bytes = assets->holesData;
        MasterAssetSource::SetAssetSource([bytes](std::string_view name) -> std::optional<std::vector<std::uint8_t>> {
            if (name != HolesData::AssetName) return std::nullopt;
            return bytes;
        });
        HolesData::Reload();
    }
};

TEST_F(HolesDataTest, LooksLayoutsUpByIdAndBySingleHoles) {
    const json pair = {{"poses", {{0, -0.5}, {0, 0.5}}}};
    Serve(json::array({
        {{"index", 0}, {"poses", {{0.5, 0}}}, {"multis", json::array()}},
        {{"index", 1}, {"poses", pair["poses"]}, {"multis", {{{"holes", {0, 1}}, {"center", {0, 0}}}}}},
        {{"index", 2}, {"poses", pair["poses"]}, {"multis", json::array()}},
        {{"index", 4}, {"poses", {{0, -0.5}, {0, 0.25}, {0, 0.5}}}, {"multis", json::array()}},
        {{"index", 5}, {"poses", {{0, 0}, {1}}}, {"multis", json::array()}},  // a point without its y
    }));
    const HolesData& table = HolesData::Instance();
    ASSERT_EQ(table.Count(), 6);
    ASSERT_NE(table[1], nullptr);
    EXPECT_EQ((*table[1])[2], Vector2(0, 0));
    EXPECT_EQ((*table[1])[1], Vector2(0, 0.5f));
    EXPECT_EQ(table[1]->GetHoles(2), (std::vector<int>{0, 1}));

    // Ids the table does not hold give no layout; a gap or a broken layout
    // is there but offers no hole.
    EXPECT_EQ(table[6], nullptr);
    EXPECT_EQ(table[-1], nullptr);
    EXPECT_EQ(table[3]->Count(), 0);
    EXPECT_EQ(table[5]->Count(), 0);

    // Layouts 1 and 2 differ in their groups only: they are one layout, found at the lower id.
    EXPECT_EQ(*table[1], *table[2]);
    EXPECT_EQ(table.IndexOf(*table[2]), 1);
    EXPECT_EQ(table.IndexOf(HolePositions({{0, -0.5f}, {0, 0.50001f}}, {})), -1);
    EXPECT_EQ(table.GetIndices(2), (std::vector<int>{1, 2}));
    EXPECT_EQ(table.GetIndices(0), (std::vector<int>{3, 5}));
    EXPECT_TRUE(table.GetIndices(7).empty());

    int enumerated = 0;
    for (const auto& layout : table) enumerated += layout.Count();
    EXPECT_EQ(enumerated, 1 + 2 + 2 + 3);
}

TEST_F(HolesDataTest, ContentHasEveryLayoutUpToTheTutorials) {
    MasterAssetSource::SetAssetSource(MasterAssetSource::FolderSource(MasterAssetSource::DefaultFolder()));
    HolesData::Reload();
    const HolesData& table = HolesData::Instance();
    ASSERT_GT(table.Count(), HolesData::TutorialSoltAndPepperHoleId);
    std::set<int> counts;
    for (int id = 0; id < table.Count(); ++id) {
        const HolePositions& layout = *table[id];
        EXPECT_GE(layout.Count(), HoleLayoutTable::minHoles) << id;
        EXPECT_LE(layout.Count(), HoleLayoutTable::maxHoles) << id;
        counts.insert(layout.Count());
        // A group's flower stands among the holes it fills.
        for (const auto& group : layout.Multis()) {
            float lowX = 9, highX = -9, lowY = 9, highY = -9;
            for (int hole : group.Holes()) {
                lowX = std::min(lowX, layout[hole].x), highX = std::max(highX, layout[hole].x);
                lowY = std::min(lowY, layout[hole].y), highY = std::max(highY, layout[hole].y);
            }
            EXPECT_TRUE(group.Center().x >= lowX && group.Center().x <= highX && group.Center().y >= lowY &&
                        group.Center().y <= highY)
                << "layout " << id;
        }
    }
    EXPECT_EQ(counts.size(), 12u) << "every hole count from 1 to 12 has a layout";
    // The tutorial fills its creatures with clovers first and weeds after, so
    // both need room.
    for (const int id : {HolesData::TutorialMixHoleId, HolesData::TutorialSoltAndPepperHoleId}) {
        EXPECT_GE(table[id]->Count(), 8) << id;
    }
}

}  // namespace
}  // namespace LocalApplication
