/*
 * Checks how the real season follows the clock and how a season value turns into words. The clock
 * test moves the start time through TimeUtil and reads the season back, so it depends on the
 * fixture's time zone and tutorial state; the word test works on plain Season values.
 */
#include "game/core/Season.h"

#include <gtest/gtest.h>

#include "ClockFixture.h"

namespace LocalApplication {
namespace {

using testing_support::Utc;
using ClockTest = testing_support::ClockTest;

TEST_F(ClockTest, RealSeasonFollowsTheLocalMonthOnceTheTutorialIsOver) {
    struct Case {
        engine::DateTime utc;  // Tokyo is 9 hours ahead
        Season season;
    };
    const Case cases[] = {
        {Utc(2024, 2, 29, 14, 59), Season::Winter},  // 29 Feb 23:59 local
        {Utc(2024, 2, 29, 15, 0), Season::Spring},   // 1 Mar 00:00 local
        {Utc(2024, 5, 31, 14, 59), Season::Spring}, {Utc(2024, 6, 1, 0), Season::Summer},
        {Utc(2024, 9, 1, 0), Season::Autumn},       {Utc(2024, 11, 30, 0), Season::Autumn},
        {Utc(2024, 12, 1, 0), Season::Winter},      {Utc(2024, 1, 15, 0), Season::Winter},
    };
    for (const auto& c : cases) {
        TimeUtil::SetStartTime(c.utc);
        EXPECT_EQ(Season::GetRealSeason(), c.season) << c.utc;
    }
    // While the tutorial is not done the month has no say: 10 August would be Summer, yet Spring
    // comes back.
    state->tutorialDone = false;
    TimeUtil::SetStartTime(Utc(2024, 8, 10));
    EXPECT_EQ(Season::GetRealSeason(), Season::Spring);
}

TEST(SeasonTest, WordsAndUnnamedBytes) {
    // 7 equals no entry of the list, yet both word lookups answer it with the AllYear words
    // instead of failing.
    const Season seven(7);
    for (const Season named : Season::seasonList) EXPECT_NE(seven, named);
    EXPECT_EQ(seven.ToString(), "通年");
    EXPECT_EQ(seven.ToEnglish(), "AllYear");
    EXPECT_EQ(Season::Autumn.ToString(), "秋");
    EXPECT_EQ(Season::Winter.ToEnglish(), "Winter");
    EXPECT_EQ(Season::seasonList.front(), Season::AllYear);
}

}  // namespace
}  // namespace LocalApplication
