/*
 * Runs the DailyData2 conversion, then replaces its false SettedMarshmallow with the stored flag;
 * SettedCakeM stays false.
 */
#include "game/data/save/DailyData3.h"

namespace LocalApplication::Save::OldData {

std::shared_ptr<DailyData> DailyData3::Convert() const {
    auto data = DailyData2::Convert();
    data->SettedMarshmallow = SettedMarshmallow;
    return data;
}

}  // namespace LocalApplication::Save::OldData
