#include "game/data/save/GrowthData.h"

#include "game/data/save/GrowthDataCore.h"
#include "game/data/save/VersionCheck.h"

namespace LocalApplication::Save {

std::shared_ptr<GrowthDataCore> GrowthData::Create(int flowerId, engine::DateTime time, int feedId) {
    auto data = std::make_shared<GrowthDataCore>();
    data->FlowerId = flowerId;
    data->FinishTime = time;
    data->FeedId = feedId;
    data->WateredDate = 0;
    data->GrowingType = GrowthType::FromSeed;
    return data;
}

bool GrowthData::IsGrowthData(const std::shared_ptr<IFlowerData>& baseData, std::shared_ptr<GrowthData>& data) {
    return VersionCheck::CheckDataVersion(baseData, data);
}

}  // namespace LocalApplication::Save
