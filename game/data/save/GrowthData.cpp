/*
 * Makes growing plants and tells them from bloomed flowers. The Create overloads form a chain: the
 * shortest supplies zero elapsed time, the next works out the blooming time, and the last fills
 * the record.
 */
#include "game/data/save/GrowthData.h"

#include "game/data/master/FlowerVariationOds.h"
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

std::shared_ptr<GrowthDataCore> GrowthData::Create(const FlowerVariationOds& flower, int feedId, engine::TimeSpan time,
                                                   engine::DateTime utcNow) {
    // A negative value would otherwise push blooming beyond the full growth time.
    const auto elapsed = time < engine::TimeSpan::Zero() ? engine::TimeSpan::Zero() : time;
    // With 8 hours of growth and 3 elapsed, it blooms 5 hours after utcNow; with 10 elapsed,
    // FinishTime lies 2 hours in the past.
    return Create(flower.Id(), utcNow + flower.Time() - elapsed, feedId);
}

std::shared_ptr<GrowthDataCore> GrowthData::Create(const FlowerVariationOds& flower, int feedId,
                                                   engine::DateTime utcNow) {
    return Create(flower, feedId, engine::TimeSpan::Zero(), utcNow);
}

bool GrowthData::IsGrowthData(const std::shared_ptr<IFlowerData>& baseData, std::shared_ptr<GrowthData>& data) {
    return VersionCheck::CheckDataVersion(baseData, data);
}

}  // namespace LocalApplication::Save
