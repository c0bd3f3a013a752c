#include "game/garden/room/RoomDoor.h"

#include "engine/core/Component.h"
#include "game/core/input/GameInput.h"
#include "game/data/save/SaveDataManager.h"
#include "game/garden/room/RoomMessage.h"
#include "game/garden/stage/HedgehogScene.h"

namespace LocalApplication {
namespace {

// The creature leaves the room: the operation ends, the room is emptied in
// the save and the object goes (the next garden shows it in its new place).
void LeaveRoom(engine::Ref<engine::Component> creature, int room) {
    CreatureServices::finishOperate();
    SaveDataManager::Instance()->SetRoomChara(room, nullptr, true);
    if (creature) engine::Object::Destroy(creature->gameObject());
}

}  // namespace

engine::GameObject* RoomDoor::MoveToGarden(INormalChara* chara) {
    // The drop counts once the finger has left the screen, UI or not.
    if (GameInput::IsButton(false)) return nullptr;
    if (!CreatureServices::isHolding()) return nullptr;
    if (!chara) return nullptr;

    const int room = HedgehogScene::roomNumber;
    const auto key = chara->charaHash();
    const auto name = RoomMessage::CharaName(key);
    engine::Ref<engine::Component> creature(dynamic_cast<engine::Component*>(chara));

    if (chara->NoPlant()) {
        return RoomMessage::Show(DialogType::YesNo, kReleaseText, {name}, nullptr,
                                 [creature, room] { LeaveRoom(creature, room); });
    }
    const int fieldId = SaveDataManager::Instance()->GetEmptyField();
    if (fieldId == -1) return RoomMessage::Show(DialogType::Ok, kNoEmptyFieldText, {name}, nullptr);
    return RoomMessage::Show(DialogType::YesNo, kMoveText, {name}, nullptr, [creature, room, fieldId, key] {
        LeaveRoom(creature, room);
        SaveDataManager::Instance()->SetChara(fieldId, key, true);
    });
}

}  // namespace LocalApplication
