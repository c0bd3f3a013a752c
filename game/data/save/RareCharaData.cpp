/*
 * Makes a creature group's record; it sits here because make_shared needs the complete
 * RareCharaDataCore, which the header only declares.
 */
#include "game/data/save/RareCharaData.h"

#include "game/data/save/RareCharaDataCore.h"

namespace LocalApplication::Save {

std::shared_ptr<RareCharaDataCore> RareCharaData::Create(int charaId) {
    auto data = std::make_shared<RareCharaDataCore>();
    data->CharaId = charaId;
    return data;
}

}  // namespace LocalApplication::Save
