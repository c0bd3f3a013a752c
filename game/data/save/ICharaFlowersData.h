#pragma once
// The hole layout and hole records a creature record carries (own creatures
// and gifts; event groups have none).
#include <memory>

#include "game/data/save/IFlowerData.h"
#include "game/data/save/OrderedMap.h"

namespace LocalApplication::Save {

class ICharaFlowersData {
public:
    virtual ~ICharaFlowersData() = default;

    int HolesId = 0;
    // Slot index -> hole record, each kept in its stored version until changed.
    OrderedMap<int, std::shared_ptr<IFlowerData>> Flowers;

protected:
    ICharaFlowersData() = default;
};

}  // namespace LocalApplication::Save
