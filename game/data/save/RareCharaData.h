#pragma once
// A visiting event creature group, one record for the whole group.
#include <memory>

#include "game/data/save/IPersonalData.h"

namespace LocalApplication::Save {

class RareCharaDataCore;

class RareCharaData : public IPersonalData {
public:
    using Union = IPersonalData;

    int CharaId = 0;  // the group's DataId

    bool IsMix() const { return false; }

    static std::shared_ptr<RareCharaDataCore> Create(int charaId);

protected:
    RareCharaData() = default;
};

}  // namespace LocalApplication::Save
