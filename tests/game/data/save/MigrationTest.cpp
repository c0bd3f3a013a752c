/*
 * Checks that save records stored under older union keys come out as the current classes with the
 * right values. Some cases build an old record in memory, pack it and read the bytes back as the
 * current type, so the conversion runs inside the reader; others hand an existing object to the
 * type checks or to VersionCheck. The whole-save cases start from a JSON fixture or from a new
 * save whose bytes are edited by hand. A conversion that lacks a required part has to end in
 * CodecError.
 */
#include <gtest/gtest.h>

#include "SaveTestSupport.h"

using namespace SaveTest;
using namespace LocalApplication::Save::OldData;

namespace {

// Old record -> bytes under its own key -> read as the current class.
template <class TData, class Old>
std::shared_ptr<TData> Migrate(const std::shared_ptr<Old>& old) {
    // Packing through the Union interface puts the old class's own key in front of the record.
    // Unpacking as TData then meets that key and has to convert before it can return a current
    // object.
    return Unpack<std::shared_ptr<TData>>(Pack<std::shared_ptr<typename TData::Union>>(old));
}

}  // namespace

TEST(Migration, OldItemIdsMoveUpUnlessListed) {
    // The pairs sit on the edges of the moved range: 200001 and 499999 gain 200000, while 200000
    // and 500000 just outside it stay put. 200003 and 200017 lie inside the range but are
    // exceptions, so they keep their ids.
    const std::vector<std::pair<int, int>> cases = {{200001, 400001}, {200003, 200003}, {200017, 200017},
                                                    {199999, 199999}, {499999, 699999}, {500000, 500000},
                                                    {200000, 200000}, {1001, 1001}};
    for (const auto& [id, expected] : cases) {
        auto old = std::make_shared<ItemData0>();
        old->ItemIdCore = id;
        old->Count = 7;
        old->IsNewCore = true;
        const auto item = Migrate<ItemData>(old);
        ASSERT_TRUE(std::dynamic_pointer_cast<ItemDataCore>(item));
        EXPECT_EQ(item->ItemId, expected) << id;
        EXPECT_EQ(item->Count, 7);
        EXPECT_TRUE(item->IsNew);
    }
}

TEST(Migration, OldFlowersGetAGrowthType) {
    // The old record knows only a yes or no for how the flower grew. True becomes FromFlower and
    // false becomes Planted; the other fields are carried over unchanged.
    for (const bool growthed : {true, false}) {
        auto old = std::make_shared<FlowerData0>();
        old->FlowerIdCore = 2101;
        old->Length = LocalApplication::StemLength::Long;
        old->GrowthedCore = growthed;
        old->CreatedDate = 738000;
        old->WateredDate = 738001;
        std::shared_ptr<FlowerData> flower;
        // This route converts the object in memory, with no bytes involved, and hands the result
        // back through the second argument.
        ASSERT_TRUE(FlowerData::IsFlowerData(old, flower));
        EXPECT_EQ(flower->GrowthedType, growthed ? GrowthType::FromFlower : GrowthType::Planted);
        EXPECT_EQ(flower->FlowerId, 2101);
        EXPECT_EQ(flower->Length, LocalApplication::StemLength::Long);
        EXPECT_EQ(flower->CreatedDate, 738000);
        EXPECT_EQ(flower->WateredDate, 738001);
        std::shared_ptr<GrowthData> notGrowing;
        // A bloomed flower is no growing plant, so the check refuses it and leaves the out pointer
        // null.
        EXPECT_FALSE(GrowthData::IsGrowthData(old, notGrowing));
        EXPECT_EQ(notGrowing, nullptr);
    }

    auto plant = std::make_shared<GrowthData0>();
    plant->FlowerIdCore = 2102;
    plant->FinishTime = engine::DateTime(2024, 3, 2, 0, 0, 0, engine::DateTimeKind::Utc);
    plant->FeedIdCore = 1003;
    plant->WateredDate = 738002;
    const auto growth = Migrate<GrowthData>(plant);
    ASSERT_TRUE(std::dynamic_pointer_cast<GrowthDataCore>(growth));
    // Nothing in the old plant was set to say how it grows; the conversion fills in FromFlower.
    EXPECT_EQ(growth->GrowingType, GrowthType::FromFlower);
    EXPECT_EQ(growth->FinishTime, plant->FinishTime);
    EXPECT_EQ(growth->FeedId, 1003);
    EXPECT_EQ(growth->WateredDate, 738002);
}

TEST(Migration, ChangedHolesAreWrittenCurrentTheOthersAsRead) {
    auto creature = PersonalData::Create(3, 7);
    creature->Flowers.TryAdd(0, std::make_shared<GrowthData0>());
    creature->Flowers.TryAdd(1, std::make_shared<FlowerData0>());
    std::shared_ptr<GrowthData> watered;
    ASSERT_TRUE(GrowthData::IsGrowthData(*creature->Flowers.Find(0), watered));
    watered->WateredDate = 739000;
    // Storing the converted plant replaces the old record in the map, which is what brings hole 0
    // out under the current key.
    creature->Flowers.Set(0, watered);
    // In hole 0, 65 is the current plant's key (101) and ce 00 0b 46 b8 is 739000, the new
    // watering date. Hole 1 keeps key 00 and its five old elements, so writing a creature does not
    // convert flowers nobody touched.
    EXPECT_EQ(Pack<std::shared_ptr<IPersonalData>>(creature),
              HexBytes("92 00 93 03 82 00 92 65 95 00 00 00 ce 00 0b 46 b8 01 01 92 00 95 00 00 c2 00 00 07"));
}

TEST(Migration, DailyRecordsOfEveryVersion) {
    auto v0 = std::make_shared<DailyData0>();
    v0->DateCore = 20200101;
    v0->RemainingPresentCount = 3;
    v0->RemainingAdTicketCount = 2;
    v0->RemainingInterstitialCount = 1;
    v0->CheckedWither = true;
    const auto d0 = Migrate<DailyData>(v0);
    ASSERT_TRUE(std::dynamic_pointer_cast<DailyDataCore>(d0));
    EXPECT_EQ(d0->date, 20200101);
    EXPECT_EQ(d0->RemainingPresentCount, 3);
    // The bare counts of version 0 become allowance objects: the count is kept, the reset time
    // starts at 0 and the interval comes from the game constants.
    EXPECT_EQ(d0->adTicketData->Count, 2);
    EXPECT_EQ(d0->adTicketData->resetTime, 0);
    EXPECT_EQ(d0->adTicketData->intervalTime, GameConst::AdTicketIntervalTime());
    EXPECT_EQ(d0->adInterstitialData->Count, 1);
    EXPECT_EQ(d0->adInterstitialData->intervalTime, GameConst::InterstitialIntervalTime());
    EXPECT_TRUE(d0->CheckedWither);
    EXPECT_FALSE(d0->CheckedLogin);
    EXPECT_EQ(d0->seedInterstitialTiming, 1);
    // With a reset time of 0 and two tickets left, one second past midnight is already late
    // enough.
    EXPECT_TRUE(d0->adTicketData->IsRemaining(engine::DateTime(2020, 1, 1, 0, 0, 1)));

    auto v1 = std::make_shared<DailyData1>();
    v1->SeedInterstitialTimingCore = 3;
    EXPECT_EQ(Migrate<DailyData>(v1)->seedInterstitialTiming, 3);

    auto v3 = std::make_shared<DailyData3>();
    v3->DateCore = 20230505;
    // Both allowances get an empty interval here, so the interval expected below can only come
    // from the conversion. The reset time set next must survive that same step.
    v3->AdTicketDataCore = AdRemainingData::Create({});
    v3->AdInterstitialDataCore = AdRemainingData::Create({});
    std::dynamic_pointer_cast<AdRemainingData>(v3->AdTicketDataCore)->resetTime = 120000;
    v3->SeedInterstitialTimingCore = 2;
    v3->SettedMarshmallow = true;
    const auto d3 = Migrate<DailyData>(v3);
    EXPECT_EQ(d3->date, 20230505);
    EXPECT_EQ(d3->adTicketData->resetTime, 120000);
    EXPECT_EQ(d3->adTicketData->intervalTime, GameConst::AdTicketIntervalTime());
    EXPECT_EQ(d3->seedInterstitialTiming, 2);
    EXPECT_TRUE(d3->SettedMarshmallow);
    EXPECT_FALSE(d3->SettedCakeM);

    // Version 2 without an allowance cannot be converted.
    auto v2 = std::make_shared<DailyData2>();
    v2->AdTicketDataCore = AdRemainingData::Create({});
    EXPECT_THROW(Migrate<DailyData>(v2), engine::CodecError);
}

TEST(Migration, OldRootConvertsAndIsWrittenCurrent) {
    // The fixture goes from JSON to a record, to file bytes and back, so the old root is checked
    // as the file reader delivers it: still a SaveData0, converted only by the version check that
    // follows.
    const auto old = Decode<ISaveData>(SaveCodec::Serialize(SaveJson::FromJson<ISaveData>(Fixture("old_save.json"))));
    ASSERT_TRUE(std::dynamic_pointer_cast<SaveData0>(old));
    const auto save = VersionCheck::CheckDataVersion<SaveData>(old);
    ASSERT_TRUE(std::dynamic_pointer_cast<SaveDataCore>(save));
    EXPECT_EQ(save->Silver, 500);
    EXPECT_EQ(save->LuckyFlower->LuckyFlower, -1);
    EXPECT_EQ(save->LuckyFlower->limitDate, 0);
    EXPECT_EQ(save->LuckyFlower->State(), LuckyFlowerState::Unconfirmed);
    std::vector<int> ids;
    for (const auto& item : save->Item) ids.push_back(item->ItemId);
    EXPECT_EQ(ids, (std::vector<int>{400001, 200003, 1001}));
    ASSERT_TRUE(std::dynamic_pointer_cast<DailyDataCore>(save->DailyData));
    EXPECT_EQ(save->DailyData->adTicketData->resetTime, 120000);
    EXPECT_EQ(save->DailyData->seedInterstitialTiming, 2);
    EXPECT_EQ(save->PlayingData.Find(4)->size(), 1u);
    EXPECT_EQ(save->SupportNumber, 123456789u);

    const auto payload = SaveCodec::SerializePayload<ISaveData>(save);
    // 92 01 opens the union with the current root's key, and dc 00 18 announces an array of 24
    // elements.
    EXPECT_EQ(std::vector<std::uint8_t>(payload.begin(), payload.begin() + 5), HexBytes("92 01 dc 00 18"));
}

TEST(Migration, OldRootWithAMissingListCannotConvert) {
    auto json = Fixture("old_save.json");
    json["RoomsCore"] = nullptr;
    // Decoding accepts the null list and still yields a root; the error is expected from the
    // conversion alone.
    const auto old = Decode<ISaveData>(SaveCodec::Serialize(SaveJson::FromJson<ISaveData>(json)));
    ASSERT_TRUE(old);
    EXPECT_THROW(VersionCheck::CheckDataVersion<SaveData>(old), engine::CodecError);
}

TEST(Migration, CurrentRootOf23ElementsHasNoLuckyFlower) {
    auto payload = SaveCodec::SerializePayload<ISaveData>(SaveData::Create(engine::DateTime(), 1));
    // Cut the 24th element (the lucky flower union, 92 00 93 ff 00 00) and count 23.
    payload.resize(payload.size() - 6);
    // The payload opens with 92 01 dc 00 18, so byte 4 is the low half of the element count. It
    // has to match the shortened body, or the reader would run past the end.
    payload[4] = 23;
    const auto save = std::dynamic_pointer_cast<SaveDataCore>(SaveCodec::DeserializePayload<ISaveData>(payload));
    ASSERT_TRUE(save);
    EXPECT_EQ(save->LuckyFlower, nullptr);
    payload[1] = 0x00;  // the same elements as the older root
    const auto converted = VersionCheck::CheckDataVersion<SaveData>(SaveCodec::DeserializePayload<ISaveData>(payload));
    ASSERT_TRUE(converted);
    // Read as the current root, the missing element stays null; converting from the older root
    // supplies a fresh lucky flower with -1 as its kind.
    EXPECT_EQ(converted->LuckyFlower->LuckyFlower, -1);
}
