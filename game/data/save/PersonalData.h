#pragma once
// An own creature: its kind, hole layout and the record in each hole.
#include <memory>

#include "game/data/save/ICharaFlowersData.h"
#include "game/data/save/IHedgehogId.h"
#include "game/data/save/IPersonalData.h"

namespace LocalApplication::Save {

class PersonalDataCore;

class PersonalData : public IPersonalData, public IHedgehogId, public ICharaFlowersData {
public:
    using Union = IPersonalData;

    // Own re-coloured creatures have kind -1.
    bool IsMix() const override { return CharaId < 0; }

    static std::shared_ptr<PersonalDataCore> Create(int charaId, int holesId);

protected:
    PersonalData() = default;
};

}  // namespace LocalApplication::Save
