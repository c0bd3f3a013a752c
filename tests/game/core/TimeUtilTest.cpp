/*
 * Checks how the game time is made from an anchor plus the time elapsed since, and how a time maps
 * to a game day. The fixture supplies a settable device clock, a counter of real seconds, the save
 * state and a server that answers when the test says so. Load anchors on the device time and, when
 * online, sends a request whose answer may move the anchor; it counts as server time if it is
 * later than the last save. Pausing stores the reading, and resuming adds the real time away. The
 * day tests are plain calculations.
 */
#include "game/core/TimeUtil.h"

#include <gtest/gtest.h>

#include "ClockFixture.h"
#include "engine/core/World.h"

namespace LocalApplication {
namespace {

using engine::DateTime;
using engine::DateTimeKind;
using engine::TimeSpan;
using testing_support::Utc;
using ClockTest = testing_support::ClockTest;

TEST_F(ClockTest, OfflineStartReadsTheDeviceTimeAndIgnoresLaterDeviceClockChanges) {
    engine::Network::SetReachability(engine::NetworkReachability::NotReachable);
    TimeUtil::Load();
    EXPECT_EQ(requests, 0);
    EXPECT_EQ(TimeUtil::GetCurrentTime(), Utc(2024, 1, 10, 12));
    EXPECT_EQ(TimeUtil::GetCurrentTime().Kind(), engine::DateTimeKind::Utc);

    // The device clock is read at Load and not again, so five elapsed minutes give 12:05 whatever
    // the wall clock says later.
    Pass(TimeSpan::FromMinutes(5));
    clock->SetUtcNow(Utc(2030, 1, 1));  // the player moves the device clock
    EXPECT_EQ(TimeUtil::GetCurrentTime(), Utc(2024, 1, 10, 12, 5));
    // Without a save file the reading is neither capped nor raised.
    EXPECT_FALSE(TimeUtil::IsExpired());
    EXPECT_EQ(TimeUtil::GetCheckedCurrentTime(), TimeUtil::GetCurrentTime());
}

TEST_F(ClockTest, OfflineBeyondSevenDaysStopsAtTheLimitUntilTheServerAnswers) {
    state->hasFile = true;
    state->lastSave = Utc(2024, 1, 1, 8);
    state->lastOnline = Utc(2024, 1, 1, 8);
    TimeUtil::Load();
    ASSERT_EQ(requests, 1);
    // The device says 10 January 12:00, more than seven days after the last online time. The
    // reading stops at that time plus seven days, 8 January 08:00.
    EXPECT_EQ(TimeUtil::GetCurrentTime(), Utc(2024, 1, 8, 8));
    EXPECT_TRUE(TimeUtil::IsExpired());

    // The extra second tells this answer from the device's own 12:00:00. Being later than the last
    // save, it becomes the anchor, lifts the limit and is stored as the new online time.
    ServerAnswers(Utc(2024, 1, 10, 12, 0, 1));
    EXPECT_TRUE(TimeUtil::IsServerTime());
    EXPECT_FALSE(TimeUtil::IsExpired());
    EXPECT_EQ(state->lastOnline, Utc(2024, 1, 10, 12, 0, 1));
    EXPECT_EQ(TimeUtil::GetCurrentTime(), Utc(2024, 1, 10, 12, 0, 1));
    // Once the server time is known, Load leaves the anchor alone.
    TimeUtil::Load();
    EXPECT_EQ(requests, 1);
}

TEST_F(ClockTest, ServerTimeNotAfterTheLastSaveAnchorsButIsNotTrusted) {
    state->hasFile = true;
    state->lastSave = Utc(2024, 1, 10, 13);
    state->lastOnline = Utc(2024, 1, 9);
    TimeUtil::Load();
    ServerAnswers(Utc(2024, 1, 10, 12, 30));
    EXPECT_EQ(TimeUtil::GetCurrentTime(), Utc(2024, 1, 10, 12, 30));
    // The answer, 12:30, lies before the last save at 13:00. It still moves the plain reading, but
    // the checked one is raised to the save, so time does not fall behind saved progress.
    EXPECT_EQ(TimeUtil::GetCheckedCurrentTime(), Utc(2024, 1, 10, 13));
    EXPECT_FALSE(TimeUtil::IsServerTime());
    EXPECT_EQ(state->lastOnline, Utc(2024, 1, 9));
}

TEST_F(ClockTest, OnceTrustedTheServerTimeStaysTrustedThroughALaterEarlierAnswer) {
    state->hasFile = true;
    state->lastSave = Utc(2024, 1, 1, 8);
    state->lastOnline = Utc(2024, 1, 1, 8);
    TimeUtil::Load();
    ServerAnswers(Utc(2024, 1, 10, 12));
    ASSERT_TRUE(TimeUtil::IsServerTime());

    // The save moves on; a later request answers with a time before it.
    state->lastSave = Utc(2024, 1, 10, 13);
    TimeUtil::LoadAsync();
    ASSERT_EQ(requests, 2);
    ServerAnswers(Utc(2024, 1, 10, 12, 30));
    EXPECT_TRUE(TimeUtil::IsServerTime());
    EXPECT_FALSE(TimeUtil::IsExpired());
    // The earlier answer leaves the stored online time at 12:00, although the server time still
    // counts as known.
    EXPECT_EQ(state->lastOnline, Utc(2024, 1, 10, 12));
}

TEST_F(ClockTest, AnUnparsedAnswerOrAFailedRequestKeepsTheDeviceAnchor) {
    TimeUtil::Load();
    // The false marks the answer as unparsed, so its date in 2030 is not used.
    ServerAnswers(Utc(2030, 1, 1), false);
    EXPECT_EQ(TimeUtil::GetCurrentTime(), Utc(2024, 1, 10, 12));

    TimeUtil::LoadAsync();
    ASSERT_EQ(requests, 2);
    auto failing = server;
    server = {};
    failing.TrySetException(std::make_exception_ptr(std::runtime_error("0 unreachable ")));
    // The failure does not surface as an exception here; the clock simply goes on from the device
    // anchor.
    EXPECT_EQ(TimeUtil::GetCurrentTime(), Utc(2024, 1, 10, 12));
    EXPECT_FALSE(TimeUtil::IsServerTime());
}

TEST_F(ClockTest, ANewRequestCancelsTheOneInFlightAndTheMinuteLimitEndsIt) {
    TimeUtil::Load();
    // Keeps hold of the first request, because the next one takes over server.
    auto first = server;
    server = {};
    TimeUtil::LoadAsync();
    EXPECT_EQ(first.Status(), engine::TaskStatus::Canceled);

    // Real time passes without an answer: the request gives up after a minute.
    for (int i = 0; i < 61; ++i) {
        Pass(TimeSpan::FromSeconds(1));
        Frames(1);
    }
    EXPECT_EQ(server.Status(), engine::TaskStatus::Canceled);
    // Giving up does not touch the anchor: 12:00:00 plus 61 seconds is 12:01:01.
    EXPECT_EQ(TimeUtil::GetCurrentTime(), Utc(2024, 1, 10, 12, 1, 1));
}

TEST_F(ClockTest, PauseStoresTheReadingAndResumeAddsTheRealTimeAway) {
    state->hasFile = true;
    state->lastSave = Utc(2024, 1, 10, 9);
    state->lastOnline = Utc(2024, 1, 10, 9);
    // Being offline keeps a server request out of the resume, so the result comes from the time
    // away alone.
    engine::Network::SetReachability(engine::NetworkReachability::NotReachable);
    TimeUtil::SetStartTime(Utc(2024, 1, 10, 10));
    Frames(1);
    realSeconds += 1;  // a pause at the very start would count as none

    engine::World::SetPaused(true);
    // The reading, 10:00, is later than the last save at 09:00, so the pause stores it with an
    // immediate write.
    EXPECT_EQ(state->lastSave, Utc(2024, 1, 10, 10));
    EXPECT_EQ(state->immediateWrites, 1);
    // The device slept: its stopwatch stood still while 30 real minutes
    // passed, and the player moved the wall clock.
    realSeconds += 30 * 60;
    clock->SetUtcNow(Utc(2024, 6, 1));
    engine::World::SetPaused(false);
    // The time away is measured in real seconds: 10:00 plus 1800 s is 10:30. Neither the stopped
    // stopwatch nor the clock moved to June takes part.
    EXPECT_EQ(TimeUtil::GetCurrentTime(), Utc(2024, 1, 10, 10, 30));
}

TEST_F(ClockTest, PauseAtAReadingNotAfterTheLastSaveStoresNothingAndResumeKeepsTheAnchor) {
    state->hasFile = true;
    state->lastSave = Utc(2024, 1, 10, 11);
    state->lastOnline = Utc(2024, 1, 10, 9);
    TimeUtil::SetStartTime(Utc(2024, 1, 10, 10));
    Frames(1);
    realSeconds += 1;  // a pause at the very start would count as none
    engine::World::SetPaused(true);
    // 10:00 is not after the save at 11:00, and writing it would move the saved time backwards.
    EXPECT_EQ(state->immediateWrites, 0);
    Pass(TimeSpan::FromMinutes(30));
    engine::World::SetPaused(false);
    EXPECT_EQ(TimeUtil::GetCurrentTime(), Utc(2024, 1, 10, 10, 30));
    // Since the pause stored nothing, the resume sends no request either.
    EXPECT_EQ(requests, 0);
}

TEST_F(ClockTest, ResumeWithoutTheServerTimeAsksAgain) {
    state->hasFile = true;
    state->lastSave = Utc(2024, 1, 10, 9);
    state->lastOnline = Utc(2024, 1, 10, 9);
    TimeUtil::SetStartTime(Utc(2024, 1, 10, 10));
    Frames(1);
    realSeconds += 1;  // a pause at the very start would count as none
    engine::World::SetPaused(true);
    engine::World::SetPaused(false);
    // Here the pause did store its reading, as 10:00 is after 09:00, and the server time is still
    // unknown on resume, so one request goes out.
    EXPECT_EQ(requests, 1);
}

// Tokyo is UTC+9 all year, so local 04:59 on 2 March is 19:59 UTC on 1 March.
TEST(TimeUtilDays, GameDayStartsAtFiveLocal) {
    ASSERT_TRUE(engine::DeviceClock::SetTimeZone("Asia/Tokyo"));
    struct Case {
        DateTime local;
        int resetHour;
        int dateInteger;
    };
    // With reset hour 5 the early hours belong to the day before: 04:59 on 2 March gives 20240301.
    // With hour 20 the evening belongs to the day after: 20:00 on 1 March already gives 20240302,
    // while 19:59 does not.
    const Case cases[] = {
        {DateTime(2024, 3, 2, 4, 59, 0, DateTimeKind::Local), 5, 20240301},
        {DateTime(2024, 3, 2, 5, 0, 0, DateTimeKind::Local), 5, 20240302},
        {DateTime(2024, 3, 1, 0, 0, 0, DateTimeKind::Local), 5, 20240229},
        {DateTime(2024, 3, 1, 20, 0, 0, DateTimeKind::Local), 20, 20240302},
        {DateTime(2024, 3, 1, 19, 59, 0, DateTimeKind::Local), 20, 20240301},
        {DateTime(2024, 3, 1, 0, 0, 0, DateTimeKind::Local), 0, 20240301},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TimeUtil::GetDateInteger(c.local, c.resetHour), c.dateInteger) << c.local << " h=" << c.resetHour;
    }
    const DateTime before = DateTime(2024, 3, 2, 4, 59, 0, DateTimeKind::Local);
    const DateTime after = DateTime(2024, 3, 2, 5, 0, 0, DateTimeKind::Local);
    const DateTime lateSameDay = DateTime(2024, 3, 3, 4, 0, 0, DateTimeKind::Local);
    // Day counts are compared with each other, not with a fixed number. Crossing 05:00 adds one,
    // and 04:00 on 3 March still falls in the game day that began on 2 March.
    EXPECT_EQ(TimeUtil::GetDateCount(after, 5) - TimeUtil::GetDateCount(before, 5), 1);
    EXPECT_EQ(TimeUtil::GetDateCount(after, 5), TimeUtil::GetDateCount(lateSameDay, 5));
    // Without an hour the boundary is not at five: 04:59 and 05:00 share a day.
    EXPECT_EQ(TimeUtil::GetDateCount(before), TimeUtil::GetDateCount(after));
}

TEST(TimeUtilDays, IntegerToDateGivesMidnightOrTheMinimumForNoDate) {
    EXPECT_EQ(TimeUtil::IntegerToDate(20240229, false), Utc(2024, 2, 29));
    EXPECT_EQ(TimeUtil::IntegerToDate(20240229, true).Kind(), engine::DateTimeKind::Local);
    // 31 February, month 13, zero, a negative number and day 0 all give the minimum, and none
    // rolls over into a neighbouring date.
    for (int invalid : {20230231, 20241301, 0, -20240101, 20240100})
        EXPECT_EQ(TimeUtil::IntegerToDate(invalid, false), DateTime::MinValue()) << invalid;
}

// Five hours before the minimum would be earlier than year 1, and the forward shift for hour 20
// would pass year 9999. Both stay on the edge day; 10101 is 1 January of year 1.
TEST(TimeUtilDays, TheDayShiftNeverLeavesTheCalendar) {
    EXPECT_EQ(TimeUtil::GetDateInteger(DateTime::MinValue(), 5), 10101);
    EXPECT_EQ(TimeUtil::GetDateInteger(DateTime::MaxValue(), 20), 99991231);
}

}  // namespace
}  // namespace LocalApplication
