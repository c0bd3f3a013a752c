#pragma once
// A weekly record; no file stores it, only its week numbering is in use.
#include <memory>

#include "engine/device/DateTime.h"

namespace LocalApplication::Save {

class WeeklyDataCore;

class WeeklyData {
public:
    virtual ~WeeklyData() = default;

    int week = 0;
    int ArrangementTheme = 0;
    bool RewardReceived = false;
    int MaxArrangementScore = 0;

    // Monday weeks: the year × 1000 + the week under the first-full-week
    // rule, days before a year's first full week counting to the year before.
    static int GetWeek(engine::DateTime date);
    // The week of the game day of a local game time.
    static int thisWeek(engine::DateTime localNow);
    // Only once the clock has the server time: the record is of an earlier week.
    bool IsNeedReset(int thisWeek, bool isServerTime) const { return isServerTime && week < thisWeek; }
    void Reset(int newWeek);
    static std::shared_ptr<WeeklyDataCore> EmptyData();

protected:
    WeeklyData() = default;
};

}  // namespace LocalApplication::Save
