#pragma once
// One room: floor, wall and room parts, its creature and its feeds.
#include <memory>
#include <optional>
#include <vector>

#include "game/data/save/CharaHash.h"
#include "game/data/save/IRoomData.h"

namespace LocalApplication::Save {

class RoomDataCore;

class RoomData : public IRoomData {
public:
    using Union = IRoomData;

    // Index 0 floor, 1 wall, 2 + t the part of part type t; 0 for not
    // chosen. Empty until the room is first sized for its wall's kind.
    std::optional<std::vector<int>> backgroundData;
    std::shared_ptr<Save::CharaHash> CharaHash;
    std::vector<int> Feeds;

    // The stored array; the first read of a room not yet sized makes it for
    // the default wall's kind: 2 + the number of its room-part types, all 0.
    std::vector<int>& BackgroundData();

    static std::shared_ptr<RoomDataCore> Create();

protected:
    RoomData() = default;
};

}  // namespace LocalApplication::Save
