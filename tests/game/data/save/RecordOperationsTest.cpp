/*
 * Exercises the rules that save records carry in themselves: key allocation, week and game-day
 * arithmetic, advert waits, deadlines, colours and display names. Records are built in memory and
 * the moments to judge are passed in, so the expected values are fixed. Many dates and times are
 * packed integers, such as 20240301 for a day, 2023001 for a week and 80030 for 08:00:30, and the
 * cases sit on the rollovers between them. Support settings are read from raw bytes instead.
 */
#include <gtest/gtest.h>

#include <tuple>

#include "SaveTestSupport.h"
#include "game/data/save/SupportSetting.h"
#include "game/data/save/WeeklyDataCore.h"

using namespace SaveTest;
using engine::DateTime;
using engine::DateTimeKind;
using LocalApplication::FlowerColor;

TEST(RecordOperations, NextCreatureKeyIsOneAboveTheLargest) {
    auto key = [](std::uint32_t id) -> std::shared_ptr<CharaHash> { return std::make_shared<CharaHashCore>(id); };
    EXPECT_EQ(CharaHash::GetNextId({})->dataId, 0u);
    // The next key is the largest plus one, whatever the order of the list. The free keys 2 to 4
    // are not reused.
    EXPECT_EQ(CharaHash::GetNextId({key(0), key(5), key(1)})->dataId, 6u);
    EXPECT_EQ(CharaHash::GetNextId({key(7), key(0xFFFFFFFFu)}), nullptr);  // would wrap onto key 0
    // A key sorts before null.
    EXPECT_EQ(key(3)->CompareTo(nullptr), -1);
    // The two keys are separate objects, so equality has to compare the ids and not the pointers.
    EXPECT_TRUE(CharaHash::Equals(key(3).get(), key(3).get()));
    EXPECT_FALSE(CharaHash::Equals(key(3).get(), nullptr));
}

TEST(RecordOperations, WeekKeysFollowTheFirstFullWeek) {
    // The key is the year times 1000 plus the week, and week 1 starts on the first Monday. 1
    // January 2023 is a Sunday, so it still belongs to week 52 of 2022.
    EXPECT_EQ(WeeklyData::GetWeek(DateTime(2023, 1, 2)), 2023001);
    EXPECT_EQ(WeeklyData::GetWeek(DateTime(2023, 1, 1)), 2022052);
    EXPECT_EQ(WeeklyData::GetWeek(DateTime(2024, 1, 1)), 2024001);  // a Monday
    // 2024 begins on a Monday, so 31 December is 365 days into week counting; 365 / 7 gives 52
    // whole weeks, which makes it week 53.
    EXPECT_EQ(WeeklyData::GetWeek(DateTime(2024, 12, 31)), 2024053);
}

TEST(RecordOperations, AdvertAllowanceWaitsItsIntervalAndWrapsAtMidnight) {
    auto ad = AdRemainingData::Create(GameConst::AdTicketIntervalTime());
    ad->Reset(4);
    ad->Consume(DateTime(2024, 3, 1, 10, 0, 0));
    EXPECT_EQ(ad->Count, 3);
    // The interval is 30 seconds and its end counts as free: refused at 29 seconds, allowed at
    // exactly 30.
    EXPECT_FALSE(ad->IsRemaining(DateTime(2024, 3, 1, 10, 0, 29)));
    EXPECT_TRUE(ad->IsRemaining(DateTime(2024, 3, 1, 10, 0, 30)));
    ad->Consume(DateTime(2024, 3, 1, 23, 59, 50));
    // 23:59:50 plus 30 seconds is 00:00:20, stored as 20. Only the time of day is kept, without a
    // date, so 23:59:55 already compares as later than the reset time.
    EXPECT_EQ(ad->resetTime, 20);
    EXPECT_TRUE(ad->IsRemaining(DateTime(2024, 3, 1, 23, 59, 55)));
    ad->Reset(0);
    ad->Consume(DateTime(2024, 3, 1, 8, 0, 0));
    // Consuming at zero does not push the count below zero, yet the reset time still moves on, to
    // 08:00:30.
    EXPECT_EQ(ad->Count, 0);
    EXPECT_EQ(ad->resetTime, 80030);
}

TEST(RecordOperations, DeadlinesOfLuckyFlowersAndGifts) {
    auto lucky = LuckyFlowerData::Create();
    // With no limit date set, the deadline falls back to the default DateTime, still with the five
    // hours of the game day added.
    EXPECT_EQ(lucky->LimitTime(), DateTime().AddHours(5));
    lucky->limitDate = 20240201;
    EXPECT_EQ(lucky->LimitTime(), DateTime(2024, 2, 1, 5, 0, 0, DateTimeKind::Local));

    ShareDataCore gift;
    gift.ShareTime = DateTime(2024, 3, 1, 12, 0, 0, DateTimeKind::Utc);
    // A gift lasts ten days from the moment it was shared.
    EXPECT_EQ(gift.LimitTime(), DateTime(2024, 3, 11, 12, 0, 0, DateTimeKind::Utc));
    EventShareData event;
    event.LimitDate = 20240131;
    // An event's deadline is the last millisecond of its limit date as counted at UTC+9, expressed
    // in UTC.
    EXPECT_EQ(event.LimitTime(), DateTime(2024, 1, 31, 14, 59, 59, 999, DateTimeKind::Utc));
    event.LimitDate = 20241399;
    // Month 13 and day 99 form no date, so the result is the default DateTime and not an
    // exception.
    EXPECT_EQ(event.LimitTime(), DateTime());
}

TEST(RecordOperations, SelectedColourIsKeptEvenForNoColour) {
    auto flower = BlossomedData::Create();
    // IsSelectedColor tells whether a choice was stored, not which one. Before and after choosing
    // None the code reads the same, so callers cannot tell the two apart by the code.
    EXPECT_FALSE(flower->IsSelectedColor());
    EXPECT_EQ(flower->SelectingColor(), FlowerColor::None().ToCode());
    flower->SelectingColor(FlowerColor::None());
    EXPECT_TRUE(flower->IsSelectedColor());
    EXPECT_EQ(flower->SelectingColor(), FlowerColor::None().ToCode());
    flower->SelectingColor(FlowerColor(3, true));
    EXPECT_EQ(flower->selectingColorData->Color, 3);
    EXPECT_TRUE(flower->selectingColorData->IsSpecial);
    // The code is the colour id with 0x100 added for a special colour: 0x100 + 3.
    EXPECT_EQ(flower->SelectingColor(), 0x103);
}

TEST(RecordOperations, StoredColoursConvertToColoursAndNullToNone) {
    for (const auto color : {FlowerColor::Red(), FlowerColor(2, true), FlowerColor::None()}) {
        const auto stored = BlossomedDataCore::ConvertData(color);
        EXPECT_EQ(stored->Color, color.ColorId());
        EXPECT_EQ(stored->IsSpecial, color.IsSpecial());
        // ConvertData works both ways by overload; the cast to the interface pointer picks the one
        // from stored record to colour.
        EXPECT_EQ(BlossomedDataCore::ConvertData(std::shared_ptr<IFlowerColorData>(stored)), color);
        EXPECT_EQ(FlowerColor::FromCode(stored->Code()), color);
    }
    EXPECT_EQ(BlossomedDataCore::ConvertData(std::shared_ptr<IFlowerColorData>()), FlowerColor::None());
    EXPECT_EQ(FlowerColorData::ToFlowerColor(nullptr), FlowerColor::None());
}

TEST(RecordOperations, DailyAndWeeklyRecordsRollOverOnGameDaysFromFive) {
    // The game day starts at 05:00, so one second earlier still belongs to the previous date, here
    // the leap day.
    EXPECT_EQ(DailyData::today(DateTime(2024, 3, 1, 4, 59, 59, DateTimeKind::Local)), 20240229);
    EXPECT_EQ(DailyData::today(DateTime(2024, 3, 1, 5, 0, 0, DateTimeKind::Local)), 20240301);
    EXPECT_EQ(DailyData::today(DateTime(2024, 1, 1, 2, 0, 0, DateTimeKind::Local)), 20231231);
    // The week is taken from the game day: Monday at 04:59 still counts as Sunday 1 January, hence
    // week 52 of 2022.
    EXPECT_EQ(WeeklyData::thisWeek(DateTime(2023, 1, 2, 4, 59, 0, DateTimeKind::Local)), 2022052);
    EXPECT_EQ(WeeklyData::thisWeek(DateTime(2023, 1, 2, 5, 0, 0, DateTimeKind::Local)), 2023001);

    auto daily = DailyData::EmptyData();
    // The second argument must be true for a reset to be asked for, even on an empty record. Once
    // Reset has stored the day, the same day asks for none.
    EXPECT_FALSE(daily->IsNeedReset(20240301, false));
    EXPECT_TRUE(daily->IsNeedReset(20240301, true));
    daily->Reset(20240301);
    EXPECT_FALSE(daily->IsNeedReset(20240301, true));
    EXPECT_FALSE(daily->RecievedPersent());
    EXPECT_EQ(daily->adTicketData->Count, GameConst::DailyAdTicketCount);
    const DateTime ten(2024, 3, 1, 10, 0, 0, DateTimeKind::Local);
    EXPECT_TRUE(daily->IsRemainingAdTicket(ten));
    daily->ConsumeAdTicket(ten);
    EXPECT_FALSE(daily->IsRemainingAdTicket(ten.AddSeconds(29)));
    // Tickets and interstitials wait separately: spending a ticket does not hold back the
    // interstitial.
    EXPECT_TRUE(daily->IsRemainingInterstitial(ten.AddSeconds(29)));
    EXPECT_TRUE(daily->IsRemainingAdTicket(ten.AddSeconds(30)));
    auto weekly = WeeklyData::EmptyData();
    EXPECT_FALSE(weekly->IsNeedReset(2023001, false));
    EXPECT_TRUE(weekly->IsNeedReset(2023001, true));
}

TEST(RecordOperations, CreatureRecordsShowTheirIdentityAndFlowers) {
    auto present = [](int charaId) {
        auto data = std::make_shared<PresentDataCore>();
        data->CharaId = charaId;
        return std::shared_ptr<IPersonalData>(data);
    };
    // IsMix depends on the kind of record. A creature is a mix at -1, a present from
    // GameConst::MixCharaNumber, and -1 makes neither a present nor a rare creature a mix.
    const std::vector<std::tuple<std::shared_ptr<IPersonalData>, int, bool, bool>> cases = {
        // record, CharaId, IsMix, has flowers
        {PersonalData::Create(-1, 2), -1, true, true},
        {PersonalData::Create(5, 2), 5, false, true},
        {RareCharaData::Create(-1), -1, false, false},
        {present(GameConst::MixCharaNumber - 1), GameConst::MixCharaNumber - 1, false, true},
        {present(GameConst::MixCharaNumber), GameConst::MixCharaNumber, true, true},
        {present(-1), -1, false, true},
    };
    for (const auto& [record, charaId, isMix, hasFlowers] : cases) {
        const auto id = VersionCheck::CheckDataVersion<IHedgehogId>(record);
        ASSERT_TRUE(id);
        EXPECT_EQ(id->CharaId, charaId);
        EXPECT_EQ(id->IsMix(), isMix) << charaId;
        const auto flowers = VersionCheck::CheckDataVersion<ICharaFlowersData>(record);
        // Asking for an interface the record does not offer gives null, as rare creatures do here
        // for flowers.
        ASSERT_EQ(flowers != nullptr, hasFlowers) << charaId;
        if (!flowers) continue;
        // The live map of the record.
        flowers->Flowers.TryAdd(0, GrowthData::Create(1, DateTime(), 1003));
        // The map is fetched a second time, so the plant added above is seen only if both calls
        // reach the same map.
        EXPECT_EQ(VersionCheck::CheckDataVersion<ICharaFlowersData>(record)->Flowers.size(), 1u);
    }
    EXPECT_EQ(VersionCheck::CheckDataVersion<IHedgehogId>(std::shared_ptr<IPersonalData>()), nullptr);
}

TEST(RecordOperations, KindNamesAreShownShapedWhenRightToLeft) {
    auto kind = CollectionData::Create();
    EXPECT_EQ(kind->AlbumCapacity, 18);
    // A kind without a name gives no value, not an empty string.
    EXPECT_FALSE(kind->FixedName());
    kind->Name = "Pomme";
    EXPECT_EQ(kind->FixedName(), "Pomme");
    kind->Name = "\xd8\xb3\xd9\x84\xd8\xa7\xd9\x85";  // an Arabic word
    ASSERT_TRUE(kind->FixedName());
    EXPECT_FALSE(kind->FixedName()->empty());
    // Latin text passes through unchanged, while Arabic comes back as different characters, so the
    // result is for display and should not be stored as the name.
    EXPECT_NE(kind->FixedName(), kind->Name);
}

TEST(RecordOperations, SupportSettingIsPlainMessagePack) {
    const auto full = SupportSetting::Deserialize(HexBytes("94 a3 41 42 43 08 92 01 cf 00 00 00 01 00 00 00 00 c3"));
    ASSERT_TRUE(full);
    EXPECT_EQ(full->chars, "ABC");
    EXPECT_EQ(full->supportIdLength, 8);
    // The second number is 2 to the power of 32, which does not fit in 32 bits.
    EXPECT_EQ(full->numbers, (std::vector<std::uint64_t>{1, 4294967296}));
    const auto two = SupportSetting::Deserialize(HexBytes("92 a1 41 04"));
    ASSERT_TRUE(two);
    EXPECT_FALSE(two->numbers);
    EXPECT_EQ(SupportSetting::Deserialize(HexBytes("c0")), nullptr);
    // The header promises three elements but the data ends after the first. Only an explicit nil,
    // as above, reads as null.
    EXPECT_THROW(SupportSetting::Deserialize(HexBytes("93 a1 41")), engine::CodecError);
}
