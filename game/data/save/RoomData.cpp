#include "game/data/save/RoomData.h"

#include <algorithm>

#include "game/data/master/BackgroundOds.h"
#include "game/data/master/RoomPartsOds.h"
#include "game/data/save/RoomDataCore.h"

namespace LocalApplication::Save {

namespace {

// Floor and wall, then one slot per part type of the default wall's kind.
// Tables without a default wall give no part slots.
std::size_t DefaultLength() {
    const auto* wall = BackgroundOds::GetData(
        [](const BackgroundOds& row) { return row.IsDefault() && row.BgType() == BackgroundOds::BgRoomWall; });
    if (!wall) return 2;
    std::vector<int> types;
    for (const auto& part : RoomPartsOds::Table()) {
        if (part.PartsKind() != wall->PartsKind()) continue;
        if (std::find(types.begin(), types.end(), part.PartsType()) == types.end()) types.push_back(part.PartsType());
    }
    return types.size() + 2;
}

}  // namespace

std::vector<int>& RoomData::BackgroundData() {
    if (!backgroundData) backgroundData = std::vector<int>(DefaultLength(), 0);
    return *backgroundData;
}

std::shared_ptr<RoomDataCore> RoomData::Create() { return std::make_shared<RoomDataCore>(); }

}  // namespace LocalApplication::Save
