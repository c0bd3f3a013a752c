/*
 * Starts the counters of a day. The allowance objects are reused and not replaced, so their
 * intervals survive a reset.
 */
#include "game/data/save/DailyData.h"

#include "game/core/GameConst.h"
#include "game/data/save/AdRemainingDataCore.h"
#include "game/data/save/DailyDataCore.h"

namespace LocalApplication::Save {

void DailyData::Reset(int day) {
    date = day;
    RemainingPresentCount = PresentCount;
    if (adTicketData) adTicketData->Reset(GameConst::DailyAdTicketCount);
    if (adInterstitialData) adInterstitialData->Reset(GameConst::DailyInterstitialCount);
    CheckedWither = false;
    CheckedLogin = false;
    seedInterstitialTiming = 1;
    SettedMarshmallow = false;
    SettedCakeM = false;
}

std::shared_ptr<DailyDataCore> DailyData::EmptyData() {
    auto data = std::make_shared<DailyDataCore>();
    data->adTicketData = AdRemainingData::Create(GameConst::AdTicketIntervalTime());
    data->adInterstitialData = AdRemainingData::Create(GameConst::InterstitialIntervalTime());
    // Reset skips an allowance that is null, so both must exist before this call or their counts
    // would not be set.
    data->Reset(-1);
    return data;
}

}  // namespace LocalApplication::Save
