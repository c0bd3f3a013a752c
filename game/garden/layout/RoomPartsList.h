#pragma once
// One list of a room's parts tab, for the kind of the room's wall (read on
// every use): its walls (-2), its floors (-1) or its room parts of one type
// (0 and up).
#include <optional>
#include <vector>

#include "game/garden/stage/IBackgroundList.h"

namespace LocalApplication {

class RoomPartsList : public IBackgroundList {
public:
    static constexpr int TypeBackgroundWall = -2;
    static constexpr int TypeBackgroundFloor = -1;

    explicit RoomPartsList(int type) : type(type) {}

    // The row in use, else the kind's default row.
    std::optional<SpriteName> icon() const override;
    // "room_partslist_<kind>_wall", "_floor" or "_<type>", two digits each.
    std::optional<SpriteName> subIcon() const override;
    std::vector<const IBackgroundOds*> list() const override;
    int key() const override { return type; }

    // The kind of the shown room's wall (that of wall 1000 while unset).
    static int RoomKind();

    const int type;
};

}  // namespace LocalApplication
