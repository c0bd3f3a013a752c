#pragma once
// The room's side of the door between the garden and the rooms: a creature
// the player held and dropped on the top strip of a room goes back to the
// garden. A creature without flowers can only be let go into the garden
// (it leaves for good); one with flowers is planted on the first empty plot,
// or refused when there is none. Nothing changes until the player says YES.
#include "engine/core/GameObject.h"
#include "game/garden/services/CreatureServices.h"

namespace LocalApplication {

class RoomDoor {
public:
    static constexpr const char* kReleaseText =
        "{0}を\n庭に解放してよろしいですか?\n※解放するとどこかに行ってしまいます\n植物が生えた状態で解放すると\n空いている土にいどうします";
    static constexpr const char* kNoEmptyFieldText = "空いている土がなかったため\n{0}を\n庭にいどうできませんでした";
    static constexpr const char* kMoveText = "{0}を\n庭にいどうさせますか?\n※空いている土へと植え替えします";

    // The dialog it opened for the creature of the current room; null when
    // the finger is still on the screen, no creature is held or there is no
    // creature.
    static engine::GameObject* MoveToGarden(INormalChara* chara);
};

}  // namespace LocalApplication
