/*
 * Moves a garden creature into a room chosen by the player. MoveToRoom checks that a move is
 * allowed, stops the creature and opens a window; the chooser then calls MoveChara, which updates
 * the save and removes the garden object. A detached coroutine watches the window and sets the
 * creature walking again unless a shared flag says it was moved.
 */
#include "game/garden/garden/GardenDoor.h"

#include <memory>

#include "engine/async/ObjectWaits.h"
#include "engine/core/Ref.h"
#include "game/core/NonLocalizable.h"
#include "game/core/input/GameInput.h"
#include "game/data/save/SaveDataManager.h"
#include "game/garden/garden/GardenMessage.h"
#include "game/garden/garden/GardenVisitor.h"
#include "game/menu/dialogs/AppUtilDoor.h"
#include "game/ui/windows/DialogBuilder.h"

namespace LocalApplication {
namespace {

engine::GameObject* ObjectOf(INormalChara* chara) {
    auto* component = dynamic_cast<engine::Component*>(chara);
    return component ? component->gameObject() : nullptr;
}

// Does nothing when the creature has no engine object or no mover.
void SetWalking(INormalChara* chara, bool walking) {
    engine::GameObject* object = ObjectOf(chara);
    if (!object) return;
    if (auto* mover = object->GetComponentInChildren<ICharaMover>(true)) mover->SetMoverEnabled(walking);
}

// The creature walks again once the window closes without having moved it.
engine::Task<void> WalkAgainAfter(engine::GameObject* window, engine::Ref<INormalChara> chara,
                                  std::shared_ptr<bool> moved) {
    co_await engine::WaitUntilDestroy(window);
    // The window also closes after a successful move, so the flag is needed to leave the moved
    // creature alone.
    if (!*moved && chara) SetWalking(chara.get(), true);
}

}  // namespace

bool GardenDoor::HasEmptyRoom() {
    SaveDataManager& save = *SaveDataManager::Instance();
    for (int room = 0; room < save.GetRoomLength(); ++room) {
        if (!save.GetRoomChara(room)) return true;
    }
    return false;
}

engine::GameObject* GardenDoor::MoveToRoom(INormalChara* chara) {
    if (!chara || GameInput::IsButton(0, true)) return nullptr;
    if (!CreatureServices::isOperating() || !CreatureServices::isHolding()) return nullptr;
    SaveDataManager& save = *SaveDataManager::Instance();
    // Refused before the creature is stopped, so nothing has to be undone on this path.
    if (!save.IsMyHedgehog(chara->charaHash())) return GardenMessage::ShowOk(kPresentCharaText);

    SetWalking(chara, false);
    // The chooser may stay open longer than the creature lives, so its callback holds a Ref and
    // tests it.
    const engine::Ref<INormalChara> held(chara);
    auto moved = std::make_shared<bool>(false);
    engine::GameObject* window = nullptr;
    if (HasEmptyRoom()) {
        engine::RectTransform* chooser = AppUtil::OpenDoor([held, moved](int room) {
            if (!held || !MoveChara(room, held.get())) return false;
            *moved = true;
            return true;
        });
        window = chooser ? chooser->gameObject() : nullptr;
    } else {
        window = GardenMessage::ShowOk(kNoRoomText);
    }
    if (window) {
        WalkAgainAfter(window, held, moved).Forget();
    } else {
        // Without a window there is no closing to wait for, so walking resumes at once.
        SetWalking(chara, true);
    }
    return window;
}

bool GardenDoor::MoveChara(int roomNumber, INormalChara* chara) {
    if (!chara) return false;
    SaveDataManager& save = *SaveDataManager::Instance();
    // Checked again although the chooser was offered, and before anything is changed, so an
    // occupied room leaves save and garden as they were.
    if (save.GetRoomChara(roomNumber)) return false;
    const auto key = chara->charaHash();
    const int fieldId = save.GetFieldId(key);
    // A creature without a field has no plot to free.
    if (fieldId != SaveDataManager::NoFieldId) save.SetEmptyField(fieldId, true);
    save.SetRoomChara(roomNumber, key, true);
    // A visitor that moves in is nobody's guest any more.
    if (GardenVisitor::freeChara && Save::CharaHash::Equals(GardenVisitor::freeChara.get(), key.get()))
        GardenVisitor::RemoveFreeChara();

    auto dialog = GardenMessage::Ok(kMovedText);
    dialog->AddTextArg(save.GetCharaName(key));
    // Rooms count from 0 in the save and from 1 on screen: room 0 is shown as 1.
    dialog->AddTextArg(std::to_string(roomNumber + 1), false);
    dialog->Show();

    if (IField* field = chara->field()) field->RemoveChara();
    if (engine::GameObject* object = ObjectOf(chara)) engine::Object::Destroy(object);
    return true;
}

}  // namespace LocalApplication
