/*
 * Tests the save records that consult the master tables: growing plants, bloomed flowers, rooms
 * and lucky flowers. The fixture serves a small set of tables before each of its tests, and the
 * records look kinds, variations and backgrounds up in them, so the expected times and sizes
 * follow from the rows in SetUp. Some tests serve other tables or assets halfway to see what a
 * record keeps and what it reads again. The last test leaves the fixture aside and reads the real
 * game data.
 */
#include <gtest/gtest.h>

#include "SaveTestSupport.h"
#include "game/data/master/FlowerKindOds.h"
#include "game/data/master/FlowerVariationOds.h"
#include "game/data/master/MasterTablesFixture.h"
#include "game/data/save/SupportSetting.h"

using namespace SaveTest;
using engine::DateTime;
using engine::DateTimeKind;
using engine::TimeSpan;
using LocalApplication::FlowerKindOds;
using LocalApplication::FlowerVariationOds;
using LocalApplication::StemLength;
using nlohmann::json;
namespace Testing = LocalApplication::Testing;

namespace {

// The row has no flag for a default background; the price of -1 in both currencies is the only
// thing that sets it apart.
json Background(int id, bool isDefault, int partsKind) {
    const int price = isDefault ? -1 : 100;
    return {{"id", id}, {"gold", price}, {"silver", price}, {"partsKind", partsKind}};
}

// Kind 1000: 2 h, long stems, lucky for 1 day; kind 1001: short stems, 3 days.
// The first default wall (1001) has parts kind 2, whose parts span two types;
// kind 1 (a non-default wall and a later default one) spans three.
class RecordTablesTest : public Testing::MasterTablesTest {
protected:
    // The leading digit of a part id matches its parts kind: 10000 to 10002 are kind 1 with types
    // 0, 1 and 2, while 20000 to 20002 are kind 2 with types 0, 0 and 3. The repeated type shows
    // that types are counted, not rows.
    void SetUp() override {
        Testing::ServeTables(
            {{"kind", json::array({{{"id", 1000}, {"time", "2h"}, {"stemLength", 3}, {"luckyFlowerLimit", 1}},
                                   {{"id", 1001}, {"time", "1h"}, {"stemLength", 1}, {"luckyFlowerLimit", 3}}})},
             {"variation", json::array({{{"id", 1}, {"flowerId", 1000}, {"color", "red"}, {"probability", 100}},
                                        {{"id", 2}, {"flowerId", 1001}, {"color", "blue"}, {"probability", 100}}})},
             {"backgrounds", json::array({Background(0, true, 2), Background(1000, false, 1),
                                          Background(1001, true, 2), Background(1002, true, 1)})},
             {"roomParts", json::array({{{"id", 10000}, {"partsType", 0}},
                                        {{"id", 10001}, {"partsType", 1}},
                                        {{"id", 10002}, {"partsType", 2}},
                                        {{"id", 20000}, {"partsType", 0}},
                                        {{"id", 20001}, {"partsType", 0}},
                                        {{"id", 20002}, {"partsType", 3}}})}});
    }

    // The result is dereferenced at once, so pass only ids that the served tables hold.
    static const FlowerVariationOds& Variation(int id) { return *FlowerVariationOds::GetData(id); }
    static const FlowerKindOds& Kind(int id) { return *FlowerKindOds::GetData(id); }
};

TEST_F(RecordTablesTest, GrowingPlantFinishesAfterTheVariationsTimeLessWhatHasGrown) {
    const DateTime now(2024, 3, 1, 10, 0, 0, DateTimeKind::Utc);
    // Variation 1 belongs to kind 1000, which takes two hours. Negative growth counts as none, so
    // -30 minutes still ends at 12:00. Growth beyond the full time is not cut off: 10:00 plus 2
    // hours less 3 gives 09:00, a plant that is already finished.
    const std::vector<std::pair<TimeSpan, DateTime>> cases = {
        {TimeSpan::Zero(), DateTime(2024, 3, 1, 12, 0, 0, DateTimeKind::Utc)},
        {TimeSpan(0, -30, 0), DateTime(2024, 3, 1, 12, 0, 0, DateTimeKind::Utc)},
        {TimeSpan(0, 30, 0), DateTime(2024, 3, 1, 11, 30, 0, DateTimeKind::Utc)},
        {TimeSpan(3, 0, 0), DateTime(2024, 3, 1, 9, 0, 0, DateTimeKind::Utc)},
    };
    for (const auto& [elapsed, finish] : cases)
        EXPECT_EQ(GrowthData::Create(Variation(1), 1003, elapsed, now)->FinishTime, finish) << elapsed;

    const auto plant = GrowthData::Create(Variation(1), 1003, now);
    EXPECT_EQ(plant->FinishTime, DateTime(2024, 3, 1, 12, 0, 0, DateTimeKind::Utc));
    // The plant stores the variation's id, 1, and not the kind's id, 1000.
    EXPECT_EQ(plant->FlowerId, 1);
    EXPECT_EQ(plant->FeedId, 1003);
    EXPECT_EQ(plant->WateredDate, 0);
    EXPECT_EQ(plant->GrowingType, GrowthType::FromSeed);
}

TEST_F(RecordTablesTest, BloomedFlowersTakeTheKindsStemAndTheDayTheyAreMadeOn) {
    const auto planted = FlowerData::CreateData(Variation(2), GrowthType::Planted, 7, 738900);
    EXPECT_EQ(planted->FlowerId, 2);
    // The stem is found through two tables: variation 2 points to kind 1001, whose stemLength of 1
    // is Short.
    EXPECT_EQ(planted->Length, StemLength::Short);
    EXPECT_EQ(planted->GrowthedType, GrowthType::Planted);
    EXPECT_EQ(planted->CreatedDate, 738900);
    EXPECT_EQ(planted->WateredDate, 7);

    // This overload takes a plain id and finish time, so the plant itself needs no table. The
    // lookup happens when it is turned into a flower.
    auto plant = GrowthData::Create(1, DateTime(), 1003);
    plant->GrowingType = GrowthType::FromFlower;
    plant->WateredDate = 5;
    const auto bloomed = FlowerData::ConvertData(*plant, true, 738901);
    ASSERT_TRUE(bloomed);
    EXPECT_EQ(bloomed->Length, StemLength::Long);
    EXPECT_EQ(bloomed->GrowthedType, GrowthType::FromFlower);
    EXPECT_EQ(bloomed->WateredDate, 5);
    EXPECT_EQ(bloomed->CreatedDate, 738901);
    // The flag decides the origin: the same plant gives FromFlower with true and Planted with
    // false.
    EXPECT_EQ(FlowerData::ConvertData(*plant, false, 738901)->GrowthedType, GrowthType::Planted);

    plant->FlowerId = 99;  // not in the tables
    // Without a variation row there is no stem to take, so no flower is made and the caller has to
    // check for null.
    EXPECT_EQ(FlowerData::ConvertData(*plant, true, 738901), nullptr);
}

TEST_F(RecordTablesTest, NewRoomIsSizedForTheFirstDefaultWallOnFirstRead) {
    auto room = RoomData::Create();
    // Creating a room reads no background table; the array stays unset until BackgroundData is
    // first called.
    EXPECT_FALSE(room->backgroundData);
    auto& first = room->BackgroundData();
    // Floor and wall take two slots, and each distinct part type of wall 1001's kind adds one:
    // types 0 and 3 make four. Kind 1 would have made five.
    EXPECT_EQ(first, (std::vector<int>{0, 0, 0, 0}));
    // The reference is to the stored array, so a write through it is seen by the next read.
    first[1] = 1001;
    EXPECT_EQ(room->BackgroundData(), (std::vector<int>{0, 1001, 0, 0}));

    // Sized once: a stored array is never resized by a read.
    Testing::ServeTables({{"backgrounds", json::array({Background(1002, true, 1)})}});
    // Wall 1002 is now the default, but this room was sized earlier and keeps its four slots.
    EXPECT_EQ(room->BackgroundData().size(), 4u);
    // Tables without part rows, and without any default wall, give floor and wall only.
    EXPECT_EQ(RoomData::Create()->BackgroundData(), (std::vector<int>{0, 0}));
    Testing::ServeTables({{"backgrounds", json::array({Background(1000, false, 1)})}});
    EXPECT_EQ(RoomData::Create()->BackgroundData(), (std::vector<int>{0, 0}));
}

TEST_F(RecordTablesTest, LuckyFlowerLastsItsKindsDaysCountedInGameDays) {
    auto lucky = LuckyFlowerData::Create();
    lucky->ChangeLuckyFlower(Kind(1000), DateTime(2024, 1, 31, 12, 0, 0, DateTimeKind::Local));
    EXPECT_EQ(lucky->LuckyFlower, 1000);
    // The limit is the current game day plus the days of the kind: 31 January plus 1.
    EXPECT_EQ(lucky->limitDate, 20240201);
    // Before 05:00 the game day is still the day before.
    lucky->ChangeLuckyFlower(Kind(1000), DateTime(2024, 2, 1, 4, 59, 0, DateTimeKind::Local));
    EXPECT_EQ(lucky->limitDate, 20240201);
    lucky->ChangeLuckyFlower(Kind(1001), DateTime(2024, 2, 27, 5, 0, 0, DateTimeKind::Local));
    EXPECT_EQ(lucky->LuckyFlower, 1001);
    // 27 February plus 3 days is 1 March, as 2024 has a 29th.
    EXPECT_EQ(lucky->limitDate, 20240301);
    EXPECT_EQ(lucky->LimitTime(), DateTime(2024, 3, 1, 5, 0, 0, DateTimeKind::Local));

    lucky->SetState(LuckyFlowerState::Cleared, DateTime(2023, 12, 31, 23, 0, 0, DateTimeKind::Local));
    EXPECT_EQ(lucky->State(), LuckyFlowerState::Cleared);
    // Clearing changes the state alone and ignores the time passed in.
    EXPECT_EQ(lucky->limitDate, 20240301);
    lucky->SetState(LuckyFlowerState::Recieved, DateTime(2023, 12, 31, 23, 0, 0, DateTimeKind::Local));
    EXPECT_EQ(lucky->State(), LuckyFlowerState::Recieved);
    // Receiving moves the limit to the next game day, 31 December plus 1, and not to the three
    // days of kind 1001.
    EXPECT_EQ(lucky->limitDate, 20240101);
}

TEST_F(RecordTablesTest, SupportSettingAssetIsReadOnFirstUseAndAskedForWhileMissing) {
    Testing::ServeAssets({});
    // The null from a missing asset is not remembered, so the next call finds the asset once it is
    // served. A setting that was read is kept, and the same pointer comes back.
    EXPECT_EQ(SupportSetting::Instance(), nullptr);
    Testing::ServeAssets({{"SupportSetting", HexBytes("93 a2 41 42 04 90")}});
    const auto* setting = SupportSetting::Instance();
    ASSERT_TRUE(setting);
    EXPECT_EQ(setting->chars, "AB");
    EXPECT_EQ(setting->supportIdLength, 4);
    EXPECT_EQ(SupportSetting::Instance(), setting);

    // Nil and cut-off data both end as null here, although Deserialize itself throws on cut-off
    // data.
    for (const char* bad : {"c0", "93 a2 41"}) {
        Testing::ServeAssets({{"SupportSetting", HexBytes(bad)}});
        EXPECT_EQ(SupportSetting::Instance(), nullptr) << bad;
    }
}

TEST(RecordTablesBuilt, SupportSettingOfTheGameData) {
    // Drops any source left by an earlier test, so the setting comes from the default one.
    LocalApplication::MasterAssetSource::ResetAssetSource();
    const auto* setting = SupportSetting::Instance();
    ASSERT_TRUE(setting);
    ASSERT_TRUE(setting->chars);
    EXPECT_GT(setting->chars->size(), 1u);
    EXPECT_GT(setting->supportIdLength, 0);
}

}  // namespace
