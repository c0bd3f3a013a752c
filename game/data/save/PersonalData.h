#pragma once
// An own creature: its kind, hole layout and the record in each hole.
#include <memory>

#include "game/data/save/IFlowerData.h"
#include "game/data/save/IPersonalData.h"
#include "game/data/save/OrderedMap.h"

namespace LocalApplication::Save {

class PersonalDataCore;

class PersonalData : public IPersonalData {
public:
    using Union = IPersonalData;

    int CharaId = 0;  // negative (-1) for the player's re-coloured creature
    int HolesId = 0;
    // Slot index -> hole record, kept in its stored version until changed.
    OrderedMap<int, std::shared_ptr<IFlowerData>> Flowers;

    bool IsMix() const { return CharaId < 0; }

    static std::shared_ptr<PersonalDataCore> Create(int charaId, int holesId);

protected:
    PersonalData() = default;
};

}  // namespace LocalApplication::Save
