#include "game/data/save/RoomData.h"

#include "game/data/save/RoomDataCore.h"

namespace LocalApplication::Save {

std::shared_ptr<RoomDataCore> RoomData::Create() { return std::make_shared<RoomDataCore>(); }

}  // namespace LocalApplication::Save
