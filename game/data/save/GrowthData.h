#pragma once
// A plant still growing in a hole.
#include <memory>

#include "engine/device/DateTime.h"
#include "engine/device/TimeSpan.h"
#include "game/data/save/GrowthType.h"
#include "game/data/save/IFlowerData.h"

namespace LocalApplication {
class FlowerVariationOds;
}

namespace LocalApplication::Save {

class GrowthDataCore;

class GrowthData : public IFlowerData {
public:
    using Union = IFlowerData;

    int FlowerId = 0;
    engine::DateTime FinishTime;  // UTC, when it blooms
    int FeedId = 0;
    int WateredDate = 0;  // day number, 0 when never watered
    GrowthType GrowingType{};

    // A new plant from a seed: never watered, FromSeed.
    static std::shared_ptr<GrowthDataCore> Create(int flowerId, engine::DateTime time, int feedId);
    // A plant of the variation that has been growing for `time` already (a
    // negative time counts as none): it blooms the variation's growth time
    // after utcNow, the checked game time, less what has grown.
    static std::shared_ptr<GrowthDataCore> Create(const FlowerVariationOds& flower, int feedId, engine::TimeSpan time,
                                                  engine::DateTime utcNow);
    static std::shared_ptr<GrowthDataCore> Create(const FlowerVariationOds& flower, int feedId,
                                                  engine::DateTime utcNow);
    // True for a growing plant, converting an older one; false for a bloomed
    // flower and for null.
    static bool IsGrowthData(const std::shared_ptr<IFlowerData>& baseData, std::shared_ptr<GrowthData>& data);

protected:
    GrowthData() = default;
};

}  // namespace LocalApplication::Save
