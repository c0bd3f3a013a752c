#pragma once
// A creature received as a gift, and the creature inside a gift record. The
// gift behaviour lives with the sharing code; this is its stored part.
#include <memory>
#include <optional>
#include <string>

#include "engine/codec/Guid.h"
#include "engine/device/DateTime.h"
#include "game/core/GameConst.h"
#include "game/data/save/ICharaFlowersData.h"
#include "game/data/save/IHedgehogId.h"
#include "game/data/save/IPersonalData.h"
#include "game/data/save/IPresentData.h"

namespace LocalApplication::Save {

class PresentData : public IPersonalData, public IPresentData, public IHedgehogId, public ICharaFlowersData {
public:
    using Union = IPresentData;

    engine::Guid presentId;
    std::optional<std::string> Name;
    engine::DateTime RecieveTime;  // the minimum date-time until received

    // A re-coloured creature travels as the sender's pattern id.
    bool IsMix() const override { return CharaId >= GameConst::MixCharaNumber; }

protected:
    PresentData() = default;
};

}  // namespace LocalApplication::Save
