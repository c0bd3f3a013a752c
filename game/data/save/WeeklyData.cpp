/*
 * Numbers weeks from Monday to Sunday as year * 1000 + week and resets the weekly record. The
 * current week is taken from the game day that DailyData derives from local time.
 */
#include "game/data/save/WeeklyData.h"

#include "game/data/save/DailyData.h"
#include "game/data/save/WeeklyDataCore.h"

namespace LocalApplication::Save {

namespace {

// Days since Monday of 1 January of the date's year.
int MondayOffsetOfNewYear(engine::DateTime date) {
    const engine::DateTime newYear(date.Year(), 1, 1);
    return (static_cast<int>(newYear.DayOfWeek()) + 6) % 7;
}

// Week 1 holds 1 January.
int FirstDayWeek(engine::DateTime date) { return (date.DayOfYear() - 1 + MondayOffsetOfNewYear(date)) / 7 + 1; }

// Week 1 is the first week that lies whole in the year.
int FirstFullWeek(engine::DateTime date) {
    const int firstMonday = (7 - MondayOffsetOfNewYear(date)) % 7;
    const int day = date.DayOfYear() - 1;
    if (day >= firstMonday) return (day - firstMonday) / 7 + 1;
    return FirstFullWeek(engine::DateTime(date.Year() - 1, 12, 31));
}

}  // namespace

int WeeklyData::GetWeek(engine::DateTime date) {
    const int w = FirstFullWeek(date);
    const int v = FirstDayWeek(date);
    // Days before the first Monday belong to the old year's last week. 1 January 2025, a
    // Wednesday, gives w = 53 from 31 December 2024 and v = 1, so the result is 2024053.
    return (date.Year() - (w > v ? 1 : 0)) * 1000 + w;
}

int WeeklyData::thisWeek(engine::DateTime localNow) { return GetWeek(DailyData::GameDay(localNow)); }

void WeeklyData::Reset(int newWeek) {
    week = newWeek;
    ArrangementTheme = -1;
    RewardReceived = false;
    MaxArrangementScore = 0;
}

std::shared_ptr<WeeklyDataCore> WeeklyData::EmptyData() {
    auto data = std::make_shared<WeeklyDataCore>();
    // GetWeek yields positive numbers, so -1 matches no real week.
    data->Reset(-1);
    return data;
}

}  // namespace LocalApplication::Save
