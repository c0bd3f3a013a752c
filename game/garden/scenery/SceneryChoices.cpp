/*
 * Turns the ids in the save into table rows that fit the place they are drawn in. A lookup checks
 * the stored id's kind, family or slot, and where a default exists falls back to it. Without a
 * save manager the stored id reads as 0. Nothing is cached here, so a redraw sees a choice as soon
 * as it is stored.
 */
#include "game/garden/scenery/SceneryChoices.h"

#include <set>

#include "game/data/save/SaveDataManager.h"
#include "game/garden/stage/HedgehogScene.h"

namespace LocalApplication {

int SceneryChoices::StoredBackgroundId() {
    SaveDataManager* save = SaveDataManager::Instance();
    return save ? save->GetBackground() : 0;
}

const BackgroundOds* SceneryChoices::GardenRow(int backgroundId) {
    const BackgroundOds* row = BackgroundOds::GetData(backgroundId);
    // The table also holds walls and floors, so a row of another kind gives null, as does a
    // negative id.
    return row && row->BgType() == BackgroundOds::BgGarden && backgroundId >= 0 ? row : nullptr;
}

const GardenPartsOds* SceneryChoices::DefaultGardenPart(int partsKind, int partsType) {
    return GardenPartsOds::GetData([partsKind, partsType](const GardenPartsOds& row) {
        return row.IsDefault() && row.PartsKind() == partsKind && row.PartsType() == partsType;
    });
}

int SceneryChoices::GardenPartId(int partsKind, int partsType) {
    SaveDataManager* save = SaveDataManager::Instance();
    const int stored = save ? save->GetParts(partsType) : 0;
    if (stored != 0) {
        const GardenPartsOds* row = GardenPartsOds::GetData(stored);
        // The stored part must match both family and slot and must not be marked IsSet; otherwise
        // the default is used.
        if (row && row->PartsKind() == partsKind && row->PartsType() == partsType && !row->IsSet()) return stored;
    }
    if (const GardenPartsOds* fallback = DefaultGardenPart(partsKind, partsType)) return fallback->Id();
    // Slot 2 without a default row gives 200, which may have no row, so callers must check their
    // own lookup.
    return partsType * 100;
}

int SceneryChoices::RoomSlot(int roomNumber, int slot) {
    if (!IsRoomNumber(roomNumber)) return 0;
    SaveDataManager* save = SaveDataManager::Instance();
    return save ? save->GetRoomBackground(roomNumber, slot) : 0;
}

void SceneryChoices::SetRoomSlot(int slot, int id) {
    // Outside rooms 0 to 4, or without a save manager, the write is dropped silently; ChangeWall
    // still draws the floor it chose.
    if (!IsRoomNumber(HedgehogScene::roomNumber)) return;
    if (SaveDataManager* save = SaveDataManager::Instance()) {
        save->SetRoomBackground(HedgehogScene::roomNumber, slot, id, true);
    }
}

const BackgroundOds* SceneryChoices::RoomWall(int roomNumber) {
    const BackgroundOds* row = BackgroundOds::GetData(RoomSlot(roomNumber, 1));
    if (row && row->BgType() == BackgroundOds::BgRoomWall) return row;
    // This can still be null if the table lacks wall 1000; Family then gives 0.
    return BackgroundOds::GetData(DefaultWallId);
}

const BackgroundOds* SceneryChoices::DefaultFloor(int family) {
    return BackgroundOds::GetData([family](const BackgroundOds& row) {
        return row.BgType() == BackgroundOds::BgRoomFloor && row.PartsKind() == family && row.IsDefault();
    });
}

const BackgroundOds* SceneryChoices::FamilyFloor(int floorId, int family) {
    const BackgroundOds* row = BackgroundOds::GetData(floorId);
    // Null leaves the fallback to the caller: RoomBackground::ChangeStyle then takes GetDefault.
    return row && row->BgType() == BackgroundOds::BgRoomFloor && row->PartsKind() == family ? row : nullptr;
}

const RoomPartsOds* SceneryChoices::RoomPart(int storedId, int family, int partsType) {
    if (storedId > 0) {
        const RoomPartsOds* row = RoomPartsOds::GetData(storedId);
        if (row && row->PartsKind() == family && row->PartsType() == partsType) return row;
    }
    // A stored part of another family or slot ends up here too. If this also finds nothing,
    // RoomParts hides the slot.
    return RoomPartsOds::GetData([family, partsType](const RoomPartsOds& row) {
        return row.IsDefault() && row.PartsKind() == family && row.PartsType() == partsType;
    });
}

int SceneryChoices::PartsSlotCount(int family) {
    std::set<int> types;
    for (const RoomPartsOds* row : RoomPartsOds::GetDataList([family](const RoomPartsOds& r) {
             return r.PartsKind() == family;
         })) {
        // The set counts a repeated type once: 0, 0, 1, 2 gives 3. Slots are numbered from 0, so
        // the count covers a family's types only while they run without gaps.
        types.insert(row->PartsType());
    }
    return static_cast<int>(types.size());
}

}  // namespace LocalApplication
