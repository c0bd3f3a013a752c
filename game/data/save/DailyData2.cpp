/*
 * Builds the current daily record field by field from a layout without food flags. DailyData3 runs
 * this conversion first and adds to its result.
 */
#include "game/data/save/DailyData2.h"

#include "game/core/GameConst.h"
#include "game/data/save/DailyDataCore.h"

namespace LocalApplication::Save::OldData {

std::shared_ptr<DailyData> DailyData2::Convert() const {
    auto data = std::make_shared<DailyDataCore>();
    data->date = DateCore;
    data->RemainingPresentCount = RemainingPresentCount;
    data->adTicketData = DailyDataCore::ConvertAllowance(AdTicketDataCore, GameConst::AdTicketIntervalTime());
    data->adInterstitialData =
        DailyDataCore::ConvertAllowance(AdInterstitialDataCore, GameConst::InterstitialIntervalTime());
    data->CheckedWither = CheckedWither;
    data->CheckedLogin = CheckedLogin;
    data->seedInterstitialTiming = SeedInterstitialTimingCore;
    // This layout has no flag for either food, so both start unset; DailyData3 overwrites the
    // first.
    data->SettedMarshmallow = false;
    data->SettedCakeM = false;
    return data;
}

}  // namespace LocalApplication::Save::OldData
