#pragma once
// What is counted per game day: presents, advert allowances, the day's
// checks and the once-a-day placement of the wide food goods. Dates are
// year × 10000 + month × 100 + day of the game day (from 05:00 local time).
#include <memory>

#include "engine/device/TimeSpan.h"
#include "game/data/save/AdRemainingData.h"
#include "game/data/save/IDailyData.h"

namespace LocalApplication::Save {

class DailyDataCore;

class DailyData : public IDailyData {
public:
    using Union = IDailyData;
    static constexpr int PresentCount = 4;
    static constexpr int AdCount = 4;
    static constexpr engine::TimeSpan AdTicketIntervalTime{30 * engine::TimeSpan::TicksPerSecond};
    static constexpr engine::TimeSpan InterstitialIntervalTime{30 * engine::TimeSpan::TicksPerSecond};

    int date = 0;
    int RemainingPresentCount = 0;
    std::shared_ptr<AdRemainingData> adTicketData;
    std::shared_ptr<AdRemainingData> adInterstitialData;
    bool CheckedWither = false;
    bool CheckedLogin = false;
    int seedInterstitialTiming = 0;
    bool SettedMarshmallow = false;
    bool SettedCakeM = false;

    // Counters of a new day.
    void Reset(int day);
    // Only once the clock has the server time: the record is of an earlier day.
    bool IsNeedReset(int today, bool isServerTime) const { return isServerTime && date < today; }
    bool RecievedPersent() const { return RemainingPresentCount < PresentCount; }
    bool IsSeedInterstitial() const { return adInterstitialData && seedInterstitialTiming == adInterstitialData->Count; }

    // Dated -1, so that the first read on server time resets it.
    static std::shared_ptr<DailyDataCore> EmptyData();

protected:
    DailyData() = default;
};

}  // namespace LocalApplication::Save
