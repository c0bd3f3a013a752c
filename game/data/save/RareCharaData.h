#pragma once
// A visiting event creature group, one record for the whole group; CharaId is
// the group's DataId.
#include <memory>

#include "game/data/save/IHedgehogId.h"
#include "game/data/save/IPersonalData.h"

namespace LocalApplication::Save {

class RareCharaDataCore;

class RareCharaData : public IPersonalData, public IHedgehogId {
public:
    using Union = IPersonalData;

    bool IsMix() const override { return false; }

    static std::shared_ptr<RareCharaDataCore> Create(int charaId);

protected:
    RareCharaData() = default;
};

}  // namespace LocalApplication::Save
