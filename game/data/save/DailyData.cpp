#include "game/data/save/DailyData.h"

#include "game/data/save/AdRemainingDataCore.h"
#include "game/data/save/DailyDataCore.h"

namespace LocalApplication::Save {

void DailyData::Reset(int day) {
    date = day;
    RemainingPresentCount = PresentCount;
    if (adTicketData) adTicketData->Reset(AdCount);
    if (adInterstitialData) adInterstitialData->Reset(AdCount);
    CheckedWither = false;
    CheckedLogin = false;
    seedInterstitialTiming = 1;
    SettedMarshmallow = false;
    SettedCakeM = false;
}

std::shared_ptr<DailyDataCore> DailyData::EmptyData() {
    auto data = std::make_shared<DailyDataCore>();
    data->adTicketData = AdRemainingData::Create(AdTicketIntervalTime);
    data->adInterstitialData = AdRemainingData::Create(InterstitialIntervalTime);
    data->Reset(-1);
    return data;
}

}  // namespace LocalApplication::Save
