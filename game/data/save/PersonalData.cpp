/*
 * Creates own-creature records from a kind and a hole layout id; Flowers starts out empty.
 */
#include "game/data/save/PersonalData.h"

#include "game/data/save/PersonalDataCore.h"

namespace LocalApplication::Save {

std::shared_ptr<PersonalDataCore> PersonalData::Create(int charaId, int holesId) {
    auto data = std::make_shared<PersonalDataCore>();
    data->CharaId = charaId;
    data->HolesId = holesId;
    return data;
}

}  // namespace LocalApplication::Save
