/*
 * Upgrades an older bloomed flower, turning its grown flag into a growth type.
 */
#include "game/data/save/FlowerData0.h"

#include "game/data/save/FlowerDataCore.h"

namespace LocalApplication::Save::OldData {

std::shared_ptr<FlowerData> FlowerData0::Convert() const {
    auto data = std::make_shared<FlowerDataCore>();
    data->FlowerId = FlowerIdCore;
    data->Length = Length;
    // One flag cannot tell a seed from a flower as origin, so FromSeed never results here.
    data->GrowthedType = GrowthedCore ? GrowthType::FromFlower : GrowthType::Planted;
    data->CreatedDate = CreatedDate;
    data->WateredDate = WateredDate;
    return data;
}

}  // namespace LocalApplication::Save::OldData
