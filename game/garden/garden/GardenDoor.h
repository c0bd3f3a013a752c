#pragma once
// The garden's side of the door to the rooms: a creature held and dropped
// on the move strip at the top of the screen asks which room to go to. Only
// creatures the player raised may enter a room; received ones stay.
#include "engine/core/GameObject.h"
#include "game/garden/services/CreatureServices.h"

namespace LocalApplication {

class GardenDoor {
public:
    static constexpr const char* kPresentCharaText = "プレゼントで受け取った\nぽめりんは\nおへやにいどうできません";
    static constexpr const char* kNoRoomText = "空いているおへやがありません";
    static constexpr const char* kMovedText = "{0}を\nおへや{1}へいどうさせました";

    // Opens the room chooser (or a message) for the held creature; nothing
    // while the finger is still down or no creature is held. Returns the
    // window it opened, or null.
    static engine::GameObject* MoveToRoom(INormalChara* chara);
    // Moves the creature into the room when the room is free: the save
    // first, then the message, then the creature's object goes.
    static bool MoveChara(int roomNumber, INormalChara* chara);
    // Some room keeps no creature.
    static bool HasEmptyRoom();
};

}  // namespace LocalApplication
