#include "game/data/save/FlowerData.h"

#include "game/data/save/VersionCheck.h"

namespace LocalApplication::Save {

bool FlowerData::IsFlowerData(const std::shared_ptr<IFlowerData>& baseData, std::shared_ptr<FlowerData>& data) {
    return VersionCheck::CheckDataVersion(baseData, data);
}

}  // namespace LocalApplication::Save
