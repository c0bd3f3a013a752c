// The re-colouring part table: names, packing of pattern ids, the random
// draw and the table rules the draw relies on.
#include <gtest/gtest.h>

#include <set>

#include "MasterTablesFixture.h"
#include "game/core/Xorshift.h"
#include "game/data/master/MixPartsOds.h"

namespace LocalApplication {
namespace {

using Testing::Joined;
using nlohmann::json;

// A group of -1 means the part is ungrouped and can be combined with any other. Weight is its
// share in the draw, and 0 rules it out.
json Row(int id, int group, int weight) { return {{"id", id}, {"group", group}, {"weight", weight}}; }

// Reduces rows to part ids for easy comparison. An empty entry becomes -1, because 0 is a valid
// part id. The loop stops at the shorter length, so a result of unexpected size cannot write past
// the array.
std::array<int, MixPartsOds::PartsLength> IdsOf(const MixPartsOds::Patterns& patterns) {
    std::array<int, MixPartsOds::PartsLength> ids{};
    for (std::size_t t = 0; t < patterns.size() && t < ids.size(); ++t) ids[t] = patterns[t] ? patterns[t]->PartsId() : -1;
    return ids;
}

// The path starts from the source directory fixed at build time, so the result does not depend on
// where the test is run.
json ContentSources() {
    std::vector<std::string> errors;
    return GameDataCompiler::ReadSources(std::string(POMELIN_SOURCE_DIR) + "/content/gamedata", errors);
}

class MixPartsOdsTest : public Testing::MasterTablesTest {};

TEST_F(MixPartsOdsTest, TypeIdAndNameComeFromTheRowId) {
    // The row id holds both numbers: the hundreds are the type and the rest is the part id. 319 is
    // type 3, part 19. Names pad the part id to two digits, so row 7 ends in 07.
    Testing::ServeTables({{"mixParts", json::array({Row(7, -1, 1), Row(203, -1, 1), Row(319, -1, 1), Row(452, -1, 1)})}});
    struct Case {
        int id, type, partsId;
        const char* name;
    };
    for (const Case& c : {Case{7, 0, 7, "karada07"}, Case{203, 2, 3, "madara03"}, Case{319, 3, 19, "me19"},
                          Case{452, 4, 52, "hana52"}}) {
        const auto* row = MixPartsOds::GetData(c.id);
        ASSERT_NE(row, nullptr) << c.id;
        EXPECT_EQ(row->PartsType(), c.type) << c.id;
        EXPECT_EQ(row->PartsId(), c.partsId) << c.id;
        EXPECT_EQ(row->Name(), c.name);
    }
}

TEST_F(MixPartsOdsTest, PackedIdsUnpackToTheSameRows) {
    Testing::ServeTables({{"mixParts", json::array({Row(5, -1, 1), Row(6, -1, 1), Row(112, -1, 1), Row(200, -1, 1),
                                                    Row(319, -1, 1), Row(402, -1, 1)})}});
    const std::int32_t id = MixPartsOds::PatternId({5, 12, 0, 19, 2});
    // The places are 1, 100, 10000, 1000000 and 20000000. The fourth part has room for only 20 ids
    // before it would run into the fifth, which is why it stops at 19. Here the sum is 59001205,
    // with bit 30 added on top.
    EXPECT_EQ(id, 0x40000000 + 5 + 12 * 100 + 0 * 10000 + 19 * 1000000 + 2 * 20000000);
    EXPECT_EQ(IdsOf(MixPartsOds::GetPatterns(id)), (std::array<int, 5>{5, 12, 0, 19, 2}));
    // Without bit 30 the same parts come out.
    EXPECT_EQ(IdsOf(MixPartsOds::GetPatterns(id & ~0x40000000)), (std::array<int, 5>{5, 12, 0, 19, 2}));
    // The largest ids of every type stay clear of bit 30.
    EXPECT_LT(MixPartsOds::PatternId({99, 99, 99, 19, 52}) & ~0x40000000, 1 << 30);
    EXPECT_GT(MixPartsOds::PatternId({99, 99, 99, 19, 52}), 0);

    // A part the table lacks leaves its entry empty; -1 leaves all five.
    const auto missing = MixPartsOds::GetPatterns(MixPartsOds::PatternId({5, 12, 0, 18, 2}));
    EXPECT_EQ(IdsOf(missing), (std::array<int, 5>{5, 12, 0, -1, 2}));
    const auto none = MixPartsOds::GetPatterns(-1);
    ASSERT_EQ(none.size(), 5u);
    for (const auto* row : none) EXPECT_EQ(row, nullptr);

    // Without arguments: the saved pattern.
    EXPECT_EQ(MixPartsOds::GetPatterns(), none);
    MasterEnvironment::mixPattern = [id] { return id; };
    EXPECT_EQ(MixPartsOds::GetPatterns(), MixPartsOds::GetPatterns(id));
}

TEST_F(MixPartsOdsTest, DrawsNeverRepeatAGroupButUngroupedPartsCombineFreely) {
    // Types 0 and 1 share the groups 1 and 2; types 2-4 are ungrouped or
    // reuse a group the first two may have taken.
    Testing::ServeTables({{"mixParts", json::array({Row(0, 1, 5), Row(1, 2, 5), Row(100, 1, 5), Row(101, 2, 5),
                                                    Row(102, -1, 1), Row(200, -1, 3), Row(201, -1, 3),
                                                    Row(300, 1, 4), Row(301, -1, 1), Row(400, -1, 1),
                                                    Row(401, 0, 0)})}});
    // The fixed seed makes the run repeatable, so a failure comes back with the same pattern.
    Xorshift rand(12345);
    std::set<std::pair<int, int>> ungroupedPairs;
    for (int i = 0; i < 2000; ++i) {
        MixPartsOds::Patterns parts;
        const std::int32_t id = MixPartsOds::GenerateMix(parts, rand);
        ASSERT_EQ(parts.size(), 5u);
        std::set<int> groups;
        for (const auto* row : parts) {
            ASSERT_NE(row, nullptr);
            // The insert fails when the group is already in the set, which is how a repeat shows
            // up. Group 0 counts as a real group, since only negative values mean ungrouped.
            if (row->Group() >= 0) EXPECT_TRUE(groups.insert(row->Group()).second) << "pattern " << id;
        }
        EXPECT_NE(parts[4]->Id(), 401);  // weight 0 is never drawn
        // Unpacking the returned id must give the same rows that the draw handed out, or a saved
        // pattern would show other parts.
        EXPECT_EQ(MixPartsOds::GetPatterns(id), parts);
        ungroupedPairs.insert({parts[2]->Id(), parts[4]->Id()});
    }
    // Type 2 has two parts to draw and type 4 has one, as row 401 weighs 0. That makes two pairs,
    // and both must turn up.
    EXPECT_EQ(ungroupedPairs.size(), 2u);
}

TEST_F(MixPartsOdsTest, OurTableValidatesAndItsDrawsRarelyRepeat) {
    std::vector<std::string> errors;
    const auto assets = GameDataCompiler::Compile(ContentSources(), errors);
    ASSERT_TRUE(assets.has_value()) << Joined(errors);
    Testing::ServeAssets({{"data", assets->data},
                          {"MatchingTable", assets->matchingTable},
                          {"FlowerRarity", assets->flowerRarity}});
    // A type without rows would leave the draw nothing to choose from, so every type needs at
    // least one.
    for (int t = 0; t < MixPartsOds::PartsLength; ++t) {
        EXPECT_TRUE(MixPartsOds::IsContainsData([t](const MixPartsOds& row) { return row.PartsType() == t; })) << t;
    }
    Xorshift rand(7);
    std::set<std::int32_t> seen;
    constexpr int kDraws = 200;
    MixPartsOds::Patterns parts;
    for (int i = 0; i < kDraws; ++i) seen.insert(MixPartsOds::GenerateMix(parts, rand));
    // More than 180 of the 200 draws must differ, so a few repeats are allowed. The seed is fixed,
    // but a change to the content's parts or weights can still move this number.
    EXPECT_GT(seen.size(), kDraws * 9 / 10);
}

TEST_F(MixPartsOdsTest, TheValidatorRefusesTablesADrawCouldNotFinish) {
    struct Case {
        const char* what;
        json rows;
        const char* message;
    };
    // One ungrouped part for each type is the smallest table a draw can finish. The cases break it
    // in one way at a time.
    const json full = json::array({Row(0, -1, 1), Row(100, -1, 1), Row(200, -1, 1), Row(300, -1, 1), Row(400, -1, 1)});
    // Rows are sorted by id after the change because the messages give the row's position: adding
    // 320 to the full set puts it at index 4, after 0, 100, 200 and 300. dropIndex counts in the
    // full set, and -1 drops nothing.
    auto with = [&full](std::initializer_list<json> extra, int dropIndex = -1) {
        json rows = json::array();
        for (std::size_t i = 0; i < full.size(); ++i) {
            if (static_cast<int>(i) != dropIndex) rows.push_back(full[i]);
        }
        for (const auto& r : extra) rows.push_back(r);
        std::sort(rows.begin(), rows.end(), [](const json& a, const json& b) { return a["id"] < b["id"]; });
        return rows;
    };
    // Part 20 of type 3 would pack as 20 * 1000000, the same as part 1 of type 4. In the last case
    // row 0 is ungrouped and many draws would succeed, but one that takes row 1 uses group 4 and
    // leaves no eyes. The validator has to look at every such choice.
    const Case cases[] = {
        {"eyes beyond 19", with({Row(320, -1, 1)}), "mixParts row 4 (id 320): part id above 19"},
        {"nose beyond 52", with({Row(453, -1, 1)}), "(id 453): part id above 52"},
        {"a sixth type", with({Row(500, -1, 1)}), "(id 500): part type outside 0..4"},
        {"a type without rows", with({}, 3), "part type 3 has no part of positive weight once groups {} are taken"},
        {"only weight 0", with({Row(301, -1, 0)}, 3), "part type 3 has no part of positive weight"},
        {"the only eyes share the body's group",
         with({Row(1, 4, 1), Row(303, 4, 1)}, 3),
         "part type 3 has no part of positive weight once groups {4} are taken"},
    };
    for (const Case& c : cases) {
        // The broken rows replace one table in our real content, so the other tables are complete
        // and the validator has a whole document to check.
        json sources = ContentSources();
        sources["mixParts"] = c.rows;
        std::vector<std::string> errors;
        GameDataCompiler::Compile(sources, errors);
        EXPECT_NE(Joined(errors).find(c.message), std::string::npos) << c.what << "\n" << Joined(errors);
    }
}

}  // namespace
}  // namespace LocalApplication
