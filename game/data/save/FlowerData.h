#pragma once
// A bloomed flower in a hole.
#include <memory>

#include "game/data/master/StemLength.h"
#include "game/data/save/GrowthType.h"
#include "game/data/save/IFlowerData.h"

namespace LocalApplication::Save {

class FlowerData : public IFlowerData {
public:
    using Union = IFlowerData;

    int FlowerId = 0;
    StemLength Length{};
    GrowthType GrowthedType{};
    int CreatedDate = 0;  // day number
    int WateredDate = 0;  // day number, 0 when never watered

    // True for a bloomed flower, converting an older one; false for a
    // growing plant and for null.
    static bool IsFlowerData(const std::shared_ptr<IFlowerData>& baseData, std::shared_ptr<FlowerData>& data);

protected:
    FlowerData() = default;
};

}  // namespace LocalApplication::Save
