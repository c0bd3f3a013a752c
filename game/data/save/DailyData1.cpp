/*
 * Upgrades the record through DailyData0::Convert, then replaces the timing set there with the
 * stored one.
 */
#include "game/data/save/DailyData1.h"

namespace LocalApplication::Save::OldData {

std::shared_ptr<DailyData> DailyData1::Convert() const {
    auto data = DailyData0::Convert();
    data->seedInterstitialTiming = SeedInterstitialTimingCore;
    return data;
}

}  // namespace LocalApplication::Save::OldData
