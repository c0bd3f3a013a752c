#pragma once
// What is counted per game day: presents, advert allowances, the day's
// checks and the once-a-day placement of the wide food goods. Dates are
// year × 10000 + month × 100 + day of the game day, which starts at 05:00
// local time.
#include <memory>

#include "engine/device/DateTime.h"
#include "game/data/save/AdRemainingData.h"
#include "game/data/save/IDailyData.h"

namespace LocalApplication::Save {

class DailyDataCore;

class DailyData : public IDailyData {
public:
    using Union = IDailyData;
    // 4 means no present has been received today.
    static constexpr int PresentCount = 4;
    static constexpr int ResetHour = 5;

    int date = 0;
    int RemainingPresentCount = 0;
    std::shared_ptr<AdRemainingData> adTicketData;
    std::shared_ptr<AdRemainingData> adInterstitialData;
    bool CheckedWither = false;
    bool CheckedLogin = false;
    int seedInterstitialTiming = 0;
    bool SettedMarshmallow = false;
    bool SettedCakeM = false;

    // year × 10000 + month × 100 + day of a date.
    static int DateInteger(engine::DateTime date) { return date.Year() * 10000 + date.Month() * 100 + date.Day(); }
    // The game day of a local game time: before 05:00 it is still yesterday.
    static engine::DateTime GameDay(engine::DateTime localNow) { return localNow.AddHours(-ResetHour).Date(); }
    static int today(engine::DateTime localNow) { return DateInteger(GameDay(localNow)); }

    // Counters of a new day.
    void Reset(int day);
    // Only once the clock has the server time: the record is of an earlier day.
    bool IsNeedReset(int today, bool isServerTime) const { return isServerTime && date < today; }
    bool RecievedPersent() const { return RemainingPresentCount < PresentCount; }
    // The advert allowances at the local game time.
    bool IsRemainingAdTicket(engine::DateTime localNow) const {
        return adTicketData && adTicketData->IsRemaining(localNow);
    }
    bool IsRemainingInterstitial(engine::DateTime localNow) const {
        return adInterstitialData && adInterstitialData->IsRemaining(localNow);
    }
    void ConsumeAdTicket(engine::DateTime localNow) {
        if (adTicketData) adTicketData->Consume(localNow);
    }
    void ConsumeAdInterstitial(engine::DateTime localNow) {
        if (adInterstitialData) adInterstitialData->Consume(localNow);
    }
    bool IsSeedInterstitial() const { return adInterstitialData && seedInterstitialTiming == adInterstitialData->Count; }

    // Dated -1, so that the first read on server time resets it.
    static std::shared_ptr<DailyDataCore> EmptyData();

protected:
    DailyData() = default;
};

}  // namespace LocalApplication::Save
