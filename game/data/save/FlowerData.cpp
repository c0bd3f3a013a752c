/*
 * Makes bloomed flowers and tells them from growing plants, which share the IFlowerData interface.
 * ConvertData looks up the plant's variation and goes through CreateData, so stem length and
 * creation day are set in one place.
 */
#include "game/data/save/FlowerData.h"

#include "game/data/master/FlowerVariationOds.h"
#include "game/data/save/FlowerDataCore.h"
#include "game/data/save/GrowthData.h"
#include "game/data/save/VersionCheck.h"

namespace LocalApplication::Save {

std::shared_ptr<FlowerDataCore> FlowerData::CreateData(const FlowerVariationOds& flowerData, GrowthType growthType,
                                                       int wateredDate, int today) {
    auto data = std::make_shared<FlowerDataCore>();
    data->FlowerId = flowerData.Id();
    // A variation without its kind row gets the shortest stem.
    data->Length = flowerData.Kind() ? flowerData.Kind()->MaxStemLength() : StemLength::Short;
    data->GrowthedType = growthType;
    data->CreatedDate = today;
    data->WateredDate = wateredDate;
    return data;
}

std::shared_ptr<FlowerDataCore> FlowerData::ConvertData(const GrowthData& data, bool growthed, int today) {
    const auto* variation = FlowerVariationOds::GetData(data.FlowerId);
    if (!variation) return nullptr;
    // The watering day carries over: a plant watered on day 120 that blooms on day 121 gets
    // WateredDate 120 and CreatedDate 121.
    return CreateData(*variation, growthed ? data.GrowingType : GrowthType::Planted, data.WateredDate, today);
}

bool FlowerData::IsFlowerData(const std::shared_ptr<IFlowerData>& baseData, std::shared_ptr<FlowerData>& data) {
    // The type of data selects the class looked for; GrowthData::IsGrowthData makes the same call
    // for plants.
    return VersionCheck::CheckDataVersion(baseData, data);
}

}  // namespace LocalApplication::Save
