#pragma once
// A decorated creature scored against a theme in the arrangement mode. The
// mode keeps these in memory only: no store writes them.
#include <memory>
#include <string>

#include "engine/device/DateTime.h"
#include "game/data/save/IFlowerData.h"
#include "game/data/save/OrderedMap.h"

namespace LocalApplication::Save {

class ArrangementData {
public:
    virtual ~ArrangementData() = default;

    int CharaId = 0;  // the creature kind
    std::string Name;
    OrderedMap<int, std::shared_ptr<IFlowerData>> Flowers;  // slot index -> flower
    int ThemeId = -1;
    int Point = 0;
    engine::DateTime createTime;

protected:
    ArrangementData() = default;
};

}  // namespace LocalApplication::Save
