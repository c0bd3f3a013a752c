#pragma once
// The scenery choices as the save holds them, read the way the scenery
// draws them: an id the tables do not know never reaches a renderer. A
// garden background without its row reads as background 0; a room wall
// without its row reads as wall 1000; a floor or part that is not one of
// the wall's family reads as that family's default; a room number outside
// 0..4 reads as a room without a record. Nothing here writes the save
// except SetRoomSlot.
#include "game/data/master/BackgroundOds.h"
#include "game/data/master/GardenPartsOds.h"
#include "game/data/master/RoomPartsOds.h"
#include "game/garden/stage/HedgehogScene.h"

namespace LocalApplication {

class SceneryChoices {
public:
    static constexpr int DefaultWallId = 1000;
    static constexpr int RoomCount = 5;

    // ---- the garden ----
    // The save's garden background id, as stored.
    static int StoredBackgroundId();
    // The garden background row of that id; null when the tables have no
    // garden background of that id.
    static const BackgroundOds* GardenRow(int backgroundId);
    // The first default part row of the family and slot, in id order; null
    // when there is none.
    static const GardenPartsOds* DefaultGardenPart(int partsKind, int partsType);
    // The part drawn in a slot of a background of that family: the stored
    // part when it is a row of that family and slot, else the default row's
    // id, else partsType x 100.
    static int GardenPartId(int partsKind, int partsType);

    // ---- the rooms (the room on show: HedgehogScene::roomNumber) ----
    static bool IsRoomNumber(int roomNumber) { return roomNumber >= 0 && roomNumber < RoomCount; }
    // The id in a slot of the room on show (or of a given room); 0 outside
    // the rooms.
    static int RoomSlot(int slot) { return RoomSlot(HedgehogScene::roomNumber, slot); }
    static int RoomSlot(int roomNumber, int slot);
    // Stores an id in a slot of the room on show (with a save request);
    // nothing outside the rooms.
    static void SetRoomSlot(int slot, int id);
    // The wall row of the room on show (or of a given room): slot 1, or
    // wall 1000 when that slot is 0 or names no wall row.
    static const BackgroundOds* RoomWall() { return RoomWall(HedgehogScene::roomNumber); }
    static const BackgroundOds* RoomWall(int roomNumber);
    // The room family of a wall row; 0 for none.
    static int Family(const BackgroundOds* wall) { return wall ? wall->PartsKind() : 0; }
    // The first default floor row of the family, in id order; null for none.
    static const BackgroundOds* DefaultFloor(int family);
    // The floor row of a floor id when it belongs to the family; null else.
    static const BackgroundOds* FamilyFloor(int floorId, int family);
    // The part row drawn in part slot partsType: the stored one when it is
    // a part of the family and slot, else the slot's first default row;
    // null when neither exists.
    static const RoomPartsOds* RoomPart(int storedId, int family, int partsType);
    // The number of part slots of a family: its distinct part types.
    static int PartsSlotCount(int family);
};

}  // namespace LocalApplication
