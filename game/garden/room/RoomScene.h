#pragma once
// The controller of the scene "Room": one of the player's five rooms, its
// floor, wall and parts, at most one of the player's creatures with its
// feed box, and the room's own buttons: the selector tile (the chooser of
// rooms), the arrows to the previous and next room, the way back to the
// garden and, in an empty room, the plus button on the creature's spot,
// which brings a creature over from the garden. The room on show is the
// static roomNumber, set before the scene loads.
//
// A room's creature, its feed box and the plus button exclude each other:
// a creature in the save shows the feed box and hides the plus button; an
// empty room shows the plus button.
#include <memory>
#include <string>

#include "engine/async/Task.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"
#include "game/garden/scenery/IRoomStage.h"
#include "game/garden/services/CreatureServices.h"
#include "game/garden/stage/CameraMove.h"
#include "game/garden/stage/HedgehogScene.h"
#include "game/menu/dialogs/RoomSelect.h"

namespace LocalApplication {

class RoomScene : public HedgehogScene, public IRoomStage {
public:
    static constexpr const char* kFieldIcon = "menu_room";
    // The help mark on the plus button, until the second room tutorial was
    // read: its place on the button and its drawing order above the stage.
    static constexpr engine::Vector3 kHelpMarkPosition{0.15f, 0.1f, 0.0f};
    static constexpr int kHelpMarkSortingOrder = 30000;

    static constexpr const char* kRareCharaText = "レアキャラクターは\nいどうできません";
    static constexpr const char* kPresentCharaText = "プレゼントで受け取った\nぽめりんは\nおへやにいどうできません";
    static constexpr const char* kMovedText = "{0}を\nおへや{1}へいどうさせました";

    // Set by the scene builder.
    engine::Ref<RoomSelect> roomSelect;
    engine::Ref<engine::GameObject> roomChangeButtons;
    engine::Ref<engine::GameObject> feedBox;
    engine::Ref<engine::GameObject> plusButton;
    // The room's creature while one is shown.
    engine::Ref<INormalChara> chara;

    // The rooms' camera, kept across rooms for the whole run.
    static inline CameraMove beforeCameraMove;

    CameraMove BeforeCameraMove() const override { return beforeCameraMove; }
    void SetBeforeCameraMove(const CameraMove& move) override { beforeCameraMove = move; }
    void Init() override;
    void MoveCharacter(INormalChara* chara) override;
    std::string fieldIcon() const override { return kFieldIcon; }

    // The arrows: the room change steps away, wrapped over the rooms held;
    // the scene loads again. Ignored while a scene loads.
    void ChangeRoom(int change);
    // Back to the garden; ignored while a scene loads.
    void GardenButton();
    // The plus button: the garden's picker, for a creature to bring here.
    // Ignored in layout mode.
    void SelectGardenChara();
    // The second room tutorial when it was not read yet, then the garden's
    // picker; a creature taken moves into the room this started in.
    static engine::Task<void> SelectGardenCharaAsync();
    // The picker's decision for the room: refuses (with a message under
    // parent) a creature that is not the player's own actor or is a
    // present; else the creature leaves its plot (or stops being the
    // visitor) and its goods, moves into the room in the save, and its
    // object goes. The message of the move opens the room when it closes.
    static bool MoveGardenChara(ICharacter* character, engine::Transform* parent, int room);

    // Shows the plus button on the creature's spot with its help mark (the
    // mark of an earlier call gives way, keeping its scale).
    void SetPlusButton();
    // After the room family changed: the creature goes to the family's
    // spot, or the plus button when the room is empty.
    void SetCharactorPosition(engine::Vector3 position) override;
    void SetDishPosition(engine::Vector3 position) override;
    // The selector's wall icon again (after a wall change).
    void ChangeRoomThumbnail() override;

    // The menu's request: true asks for the background screen of the room
    // roomNumber names, which opens once that room is there; false ends
    // layout mode (and forgets a request still waiting).
    static void SetLayoutMode(bool on);
    // The title's cache reset: the next room starts from the camera's home.
    static void ResetCameraMove() { beforeCameraMove.Reset(); }

    // The creature's spot of the room on show: that of its wall's family
    // (wall 1000's when unset or unknown).
    static engine::Vector3 CharaPosition();

private:
    // Feed box on and plus button off while the room keeps a creature.
    void ShowRoomChara(bool hasChara);
};

}  // namespace LocalApplication
