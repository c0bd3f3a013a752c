#include <gtest/gtest.h>

#include "SaveTestSupport.h"
#include "game/data/save/SupportSetting.h"
#include "game/data/save/WeeklyData.h"

using namespace SaveTest;
using engine::DateTime;
using engine::DateTimeKind;

TEST(RecordOperations, NextCreatureKeyIsOneAboveTheLargest) {
    auto key = [](std::uint32_t id) -> std::shared_ptr<CharaHash> { return std::make_shared<CharaHashCore>(id); };
    EXPECT_EQ(CharaHash::GetNextId({})->dataId, 0u);
    EXPECT_EQ(CharaHash::GetNextId({key(0), key(5), key(1)})->dataId, 6u);
    EXPECT_EQ(key(3)->CompareTo(nullptr), -1);
    EXPECT_TRUE(CharaHash::Equals(key(3).get(), key(3).get()));
    EXPECT_FALSE(CharaHash::Equals(key(3).get(), nullptr));
}

TEST(RecordOperations, WeekKeysFollowTheFirstFullWeek) {
    EXPECT_EQ(WeeklyData::GetWeek(DateTime(2023, 1, 2)), 2023001);
    EXPECT_EQ(WeeklyData::GetWeek(DateTime(2023, 1, 1)), 2022052);
    EXPECT_EQ(WeeklyData::GetWeek(DateTime(2024, 1, 1)), 2024001);  // a Monday
    EXPECT_EQ(WeeklyData::GetWeek(DateTime(2024, 12, 31)), 2024053);
}

TEST(RecordOperations, AdvertAllowanceWaitsItsIntervalAndWrapsAtMidnight) {
    auto ad = AdRemainingData::Create(DailyData::AdTicketIntervalTime);
    ad->Reset(4);
    ad->Consume(DateTime(2024, 3, 1, 10, 0, 0));
    EXPECT_EQ(ad->Count, 3);
    EXPECT_FALSE(ad->IsRemaining(DateTime(2024, 3, 1, 10, 0, 29)));
    EXPECT_TRUE(ad->IsRemaining(DateTime(2024, 3, 1, 10, 0, 30)));
    ad->Consume(DateTime(2024, 3, 1, 23, 59, 50));
    EXPECT_EQ(ad->resetTime, 20);
    EXPECT_TRUE(ad->IsRemaining(DateTime(2024, 3, 1, 23, 59, 55)));
    ad->Reset(0);
    ad->Consume(DateTime(2024, 3, 1, 8, 0, 0));
    EXPECT_EQ(ad->Count, 0);
    EXPECT_EQ(ad->resetTime, 80030);
}

TEST(RecordOperations, DeadlinesOfLuckyFlowersAndGifts) {
    auto lucky = LuckyFlowerData::Create();
    EXPECT_EQ(lucky->LimitTime(), DateTime().AddHours(5));
    lucky->limitDate = 20240201;
    EXPECT_EQ(lucky->LimitTime(), DateTime(2024, 2, 1, 5, 0, 0, DateTimeKind::Local));

    ShareDataCore gift;
    gift.ShareTime = DateTime(2024, 3, 1, 12, 0, 0, DateTimeKind::Utc);
    EXPECT_EQ(gift.LimitTime(), DateTime(2024, 3, 11, 12, 0, 0, DateTimeKind::Utc));
    EventShareData event;
    event.LimitDate = 20240131;
    EXPECT_EQ(event.LimitTime(), DateTime(2024, 1, 31, 14, 59, 59, 999, DateTimeKind::Utc));
    event.LimitDate = 20241399;
    EXPECT_EQ(event.LimitTime(), DateTime());
}

TEST(RecordOperations, SelectedColourIsKeptEvenForNoColour) {
    auto flower = BlossomedData::Create();
    EXPECT_FALSE(flower->IsSelectedColor());
    EXPECT_EQ(flower->SelectingColor(), 0);
    flower->SelectingColor(0);
    EXPECT_TRUE(flower->IsSelectedColor());
    flower->SelectingColor(0x103);
    EXPECT_EQ(flower->selectingColorData->Color, 3);
    EXPECT_TRUE(flower->selectingColorData->IsSpecial);
}

TEST(RecordOperations, SupportSettingIsPlainMessagePack) {
    const auto full = SupportSetting::Deserialize(HexBytes("94 a3 41 42 43 08 92 01 cf 00 00 00 01 00 00 00 00 c3"));
    ASSERT_TRUE(full);
    EXPECT_EQ(full->chars, "ABC");
    EXPECT_EQ(full->supportIdLength, 8);
    EXPECT_EQ(full->numbers, (std::vector<std::uint64_t>{1, 4294967296}));
    const auto two = SupportSetting::Deserialize(HexBytes("92 a1 41 04"));
    ASSERT_TRUE(two);
    EXPECT_FALSE(two->numbers);
    EXPECT_EQ(SupportSetting::Deserialize(HexBytes("c0")), nullptr);
    EXPECT_THROW(SupportSetting::Deserialize(HexBytes("93 a1 41")), engine::CodecError);
}
