/*
 * Upgrades an older growing plant to the current record.
 */
#include "game/data/save/GrowthData0.h"

#include "game/data/save/GrowthDataCore.h"

namespace LocalApplication::Save::OldData {

std::shared_ptr<GrowthData> GrowthData0::Convert() const {
    auto data = std::make_shared<GrowthDataCore>();
    data->FlowerId = FlowerIdCore;
    data->FinishTime = FinishTime;
    data->FeedId = FeedIdCore;
    data->WateredDate = WateredDate;
    // The old layout stores no origin, so every converted plant gets this type, whereas
    // GrowthData::Create sets FromSeed.
    data->GrowingType = GrowthType::FromFlower;
    return data;
}

}  // namespace LocalApplication::Save::OldData
