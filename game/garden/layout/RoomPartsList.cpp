/*
 * Supplies what one list of the parts tab shows: its offered rows, the icon of the row in use and
 * the name of its second icon. Each answer first looks up the family of the room's current wall,
 * so the same object gives other rows once a wall of another family is chosen. A negative type
 * searches the background table, any other the room parts table. The player's choices are only
 * read here.
 */
#include "game/garden/layout/RoomPartsList.h"

#include "game/core/UtilNumber.h"
#include "game/data/master/BackgroundOds.h"
#include "game/data/master/RoomPartsOds.h"
#include "game/garden/layout/BackgroundList.h"
#include "game/garden/scenery/SceneryChoices.h"

namespace LocalApplication {
namespace {

// The room record's slot of a list: 0 the floor, 1 the wall, 2 + n part n.
int SlotOf(int type) {
    if (type == RoomPartsList::TypeBackgroundFloor) return 0;
    if (type == RoomPartsList::TypeBackgroundWall) return 1;
    // Part type 0 lands in slot 2 and type 3 in slot 5, behind the floor and the wall.
    return type + 2;
}

int BgTypeOf(int type) {
    return type == RoomPartsList::TypeBackgroundWall ? BackgroundOds::BgRoomWall : BackgroundOds::BgRoomFloor;
}

}  // namespace

int RoomPartsList::RoomKind() { return SceneryChoices::Family(SceneryChoices::RoomWall()); }

std::optional<SpriteName> RoomPartsList::icon() const {
    const int kind = RoomKind();
    const int inUse = SceneryChoices::RoomSlot(SlotOf(type));
    const IItemOds* row = nullptr;
    if (type < 0) {
        // A slot that holds no positive id, or an id without a row, leaves row null and the
        // default search below takes over.
        if (inUse > 0) row = BackgroundOds::GetData(inUse);
        if (!row) {
            const int bgType = BgTypeOf(type);
            row = BackgroundOds::GetData([kind, bgType](const BackgroundOds& r) {
                return r.BgType() == bgType && r.PartsKind() == kind && r.IsDefault();
            });
        }
    } else {
        if (inUse > 0) row = RoomPartsOds::GetData(inUse);
        if (!row) {
            const int partsType = type;
            row = RoomPartsOds::GetData([kind, partsType](const RoomPartsOds& r) {
                return r.PartsKind() == kind && r.PartsType() == partsType && r.IsDefault();
            });
        }
    }
    // With neither a row in use nor a default row for this kind, there is no icon.
    return row ? row->ItemIcon() : std::nullopt;
}

std::optional<SpriteName> RoomPartsList::subIcon() const {
    // Kind 1 gives "room_partslist_01_03" for part type 3 and "room_partslist_01_wall" for the
    // wall.
    std::string name = "room_partslist_" + Util::ZeroPadded(RoomKind(), 2);
    if (type == TypeBackgroundWall) {
        name += "_wall";
    } else if (type == TypeBackgroundFloor) {
        name += "_floor";
    } else {
        name += "_" + Util::ZeroPadded(type, 2);
    }
    return SpriteName{"", name};
}

std::vector<const IBackgroundOds*> RoomPartsList::list() const {
    const int kind = RoomKind();
    std::vector<const IBackgroundOds*> rows;
    if (type < 0) {
        const int bgType = BgTypeOf(type);
        for (const BackgroundOds& row : BackgroundOds::Table()) {
            // The result points at the table's own rows, so the caller must not delete them.
            if (row.BgType() == bgType && row.PartsKind() == kind && BackgroundList::IsOffered(row)) rows.push_back(&row);
        }
        return rows;
    }
    for (const RoomPartsOds& row : RoomPartsOds::Table()) {
        if (row.PartsKind() == kind && row.PartsType() == type && BackgroundList::IsOffered(row)) rows.push_back(&row);
    }
    return rows;
}

}  // namespace LocalApplication
