// Event goods rows and the event creature groups that visit them: the values
// fixed by the kind of row, the group-size rule, and our content's visitors.
#include <gtest/gtest.h>

#include <set>

#include "MasterTablesFixture.h"
#include "game/data/master/EventCharaOds.h"
#include "game/data/master/EventGoodsOds.h"
#include "game/data/master/GoodsLists.h"

namespace LocalApplication {
namespace {

using nlohmann::json;

// The base teardown resets the asset source and the environment after each test, so a test here
// cannot rely on rows that an earlier one served.
class EventGoodsOdsTest : public Testing::MasterTablesTest {};

TEST_F(EventGoodsOdsTest, RowsSitInTheEventRangesAndStandOnFloorsOnly) {
    // Row 12 leaves out the stay and both prices, so it shows what omitted fields read as, while
    // row 7 spells them out.
    Testing::ServeTables({{"eventGoods", json::array({{{"id", 7}, {"rank", 2}, {"time", "1h30m"}, {"gold", 0}, {"silver", 0}},
                                                      {{"id", 12}, {"rank", 1}}})}});
    const EventGoodsOds& row = *EventGoodsOds::GetData(7);
    // Both ids are the row id plus a fixed offset: 7 gives goods id 10000 + 7 and item id 200000 +
    // 7. The offsets keep event goods apart from ordinary goods, whose goods id is the bare row
    // id.
    EXPECT_EQ(row.GoodsId(), 10007);
    EXPECT_EQ(row.ItemId(), 200007);
    // This compares addresses, so the lookup by goods id has to return the very row that GetData
    // returns, not an equal one.
    EXPECT_EQ(GoodsLists::GetGoodsData(10007), &row);
    EXPECT_EQ(row.Location(), GoodsLocation::Floor);
    EXPECT_EQ(row.Type(), GoodsType::Default);
    EXPECT_EQ(row.CharaNum(), 1);
    EXPECT_TRUE(row.IsConsumption());
    // Free rows are still bought or earned, never given by default.
    EXPECT_FALSE(row.IsDefault());
    EXPECT_EQ(row.smallIconName(), "event_goods_small_7");
    EXPECT_EQ(row.textureName(), "event_goods_7");
    EXPECT_EQ(EventGoodsOds::GetData(12)->textureName(), "event_goods_12");
    EXPECT_EQ(row.Rank(), 2);
    // The text "1h30m" arrives as one hour, thirty minutes and no seconds. Row 12 has no time and
    // reads as a zero span.
    EXPECT_EQ(row.Time(), engine::TimeSpan(1, 30, 0));
    EXPECT_EQ(EventGoodsOds::GetData(12)->Time(), engine::TimeSpan());
}

TEST_F(EventGoodsOdsTest, SettingTheStayChangesWhatIsRead) {
    EventGoodsOds row;
    row.SetTime(engine::TimeSpan(2, 0, 0));
    EXPECT_EQ(row.Time(), engine::TimeSpan(2, 0, 0));
    row.SetTime(engine::TimeSpan());
    EXPECT_EQ(row.Time(), engine::TimeSpan());
}

TEST_F(EventGoodsOdsTest, TheValidatorTakesGroupsOfOneOrTwoOnly) {
    const json member = {{"charaId", 107}};
    struct Case {
        const char* what;
        json charas;
        bool refused;
    };
    const Case cases[] = {
        {"nobody", json::array(), true},
        {"one", json::array({member}), false},
        {"two", json::array({member, member}), false},
        {"three", json::array({member, member, member}), true},
    };
    for (const Case& c : cases) {
        // The groups name creature 107, so the document carries a matching hedgehog row as well.
        const json sources = {{"hedgehog", json::array({{{"id", 107}}})},
                              {"eventCharas", json::array({{{"id", 1}, {"charas", c.charas}}})}};
        std::vector<std::string> errors;
        GameDataCompiler::Compile(sources, errors);
        // These sources hold two tables only and may draw other complaints, so the check looks for
        // the group-size message instead of expecting an empty error list.
        const bool refused = Testing::Joined(errors).find("one or two members") != std::string::npos;
        EXPECT_EQ(refused, c.refused) << c.what << "\n" << Testing::Joined(errors);
    }
}

// Every event goods of our content can be visited outside any event, and
// the groups that do so come in both sizes, so both messages are shown.
TEST_F(EventGoodsOdsTest, OurEventGoodsAllHaveVisitorsOfBothGroupSizes) {
    std::vector<std::string> errors;
    const json sources = GameDataCompiler::ReadSources(std::string(POMELIN_SOURCE_DIR) + "/content/gamedata", errors);
    // A failed read has to stop the test here, because the loops below would otherwise judge
    // incomplete content. The message is built only on failure, so front() is not called on an
    // empty list.
    ASSERT_TRUE(errors.empty()) << errors.front();
    Testing::ServeTables(sources);
    ASSERT_FALSE(EventGoodsOds::GetDataList().empty());
    std::set<int> sizes;
    for (const EventGoodsOds* goods : EventGoodsOds::GetDataList()) {
        bool visited = false;
        for (const EventCharaOds* group : EventCharaOds::GetDataList()) {
            // A group with an event id of 0 or more belongs to an event and does not count as a
            // visitor outside one. A group that does not accept these goods is skipped too.
            if (group->EventId() >= 0 || !group->EnableChara(*goods)) continue;
            visited = true;
            sizes.insert(group->Count());
            EXPECT_FALSE(group->Rewards().empty()) << "group " << group->Id();
        }
        EXPECT_TRUE(visited) << "event goods " << goods->Id();
    }
    // The exact set matters: content with only single visitors would give {1} and fail, even if
    // every event goods had a visitor.
    EXPECT_EQ(sizes, (std::set<int>{1, 2}));
}

}  // namespace
}  // namespace LocalApplication
