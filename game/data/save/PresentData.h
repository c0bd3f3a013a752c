#pragma once
// A creature received as a gift, and the creature inside a gift record. The
// gift behaviour lives with the sharing code; this is its stored part.
#include <memory>
#include <optional>
#include <string>

#include "engine/codec/Guid.h"
#include "engine/device/DateTime.h"
#include "game/data/save/IFlowerData.h"
#include "game/data/save/IPersonalData.h"
#include "game/data/save/IPresentData.h"
#include "game/data/save/OrderedMap.h"

namespace LocalApplication::Save {

class PresentData : public IPersonalData, public IPresentData {
public:
    using Union = IPresentData;
    // Pattern ids of re-coloured creatures start here.
    static constexpr int MixPatternBase = 0x40000000;

    engine::Guid presentId;
    int CharaId = 0;
    std::optional<std::string> Name;
    OrderedMap<int, std::shared_ptr<IFlowerData>> Flowers;
    int HolesId = 0;
    engine::DateTime RecieveTime;  // the minimum date-time until received

    bool IsMix() const { return CharaId >= MixPatternBase; }

protected:
    PresentData() = default;
};

}  // namespace LocalApplication::Save
