#pragma once
// A bloomed flower in a hole.
#include <memory>

#include "game/data/master/StemLength.h"
#include "game/data/save/GrowthType.h"
#include "game/data/save/IFlowerData.h"

namespace LocalApplication {
class FlowerVariationOds;
}

namespace LocalApplication::Save {

class FlowerDataCore;
class GrowthData;

class FlowerData : public IFlowerData {
public:
    using Union = IFlowerData;

    int FlowerId = 0;
    StemLength Length{};
    GrowthType GrowthedType{};
    int CreatedDate = 0;  // day number
    int WateredDate = 0;  // day number, 0 when never watered

    // A flower of the variation with its kind's stem length, made on today
    // (the day number of the game day).
    static std::shared_ptr<FlowerDataCore> CreateData(const FlowerVariationOds& flowerData, GrowthType growthType,
                                                      int wateredDate, int today);
    // The bloomed form of a growing plant: it keeps its growth type when it
    // bloomed in place (growthed), else it counts as Planted. Null when the
    // plant's variation is not in the tables.
    static std::shared_ptr<FlowerDataCore> ConvertData(const GrowthData& data, bool growthed, int today);
    // True for a bloomed flower, converting an older one; false for a
    // growing plant and for null.
    static bool IsFlowerData(const std::shared_ptr<IFlowerData>& baseData, std::shared_ptr<FlowerData>& data);

protected:
    FlowerData() = default;
};

}  // namespace LocalApplication::Save
