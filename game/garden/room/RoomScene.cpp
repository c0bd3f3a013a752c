/*
 * Runs a room from its load until the player leaves. Init looks up the room's creature in the
 * save, makes its actor and shows either the feed box or the plus button; later steps ask the save
 * again, as the actor may be missing while the room is occupied. A creature comes in through
 * SelectGardenChara, the garden's picker and MoveGardenChara, and goes out through MoveCharacter
 * and RoomDoor. A room change sets the static roomNumber before loading the scene, because the new
 * scene reads its room from there.
 */
#include "game/garden/room/RoomScene.h"

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/GameConst.h"
#include "game/core/NonLocalizable.h"
#include "game/core/PrefabId.h"
#include "game/core/ResourceManager.h"
#include "game/core/RxUtil.h"
#include "game/core/SoundId.h"
#include "game/core/SoundManager.h"
#include "game/core/UtilNumber.h"
#include "game/core/UtilScene.h"
#include "game/core/scenes/SceneLoader.h"
#include "game/core/scenes/StagioScene.h"
#include "game/data/layouts/RoomSettings.h"
#include "game/data/save/SaveDataManager.h"
#include "game/garden/garden/GardenScene.h"
#include "game/garden/layout/RoomBackgroundState.h"
#include "game/garden/room/RoomDoor.h"
#include "game/garden/room/RoomMessage.h"
#include "game/garden/scenery/SceneryChoices.h"
#include "game/menu/dialogs/AppUtilDoor.h"
#include "game/menu/dialogs/AppUtilTutorial.h"
#include "game/menu/dialogs/TutorialIds.h"
#include "game/ui/SafeAreaResize.h"
#include "game/ui/UtilSafeArea.h"
#include "game/ui/windows/UIUtilCoordinate.h"

namespace LocalApplication {
namespace {

using ProgressId = SaveDataManager::ProgressId;

SaveDataManager& Store() { return *SaveDataManager::Instance(); }

void PlayChoose() { SoundManager::Instance()->PlaySe(SoundId::se01_sentaku); }

// Where the creature plays on goods, if it does; -1 otherwise.
int PlayingPlace(const std::shared_ptr<Save::CharaHash>& key) {
    for (const int placeId : Store().GetPlayingPlaceIds()) {
        for (const auto& playing : Store().GetPlayingCharas(placeId)) {
            // Compares the hashes themselves, not the pointers: the save may hold the same
            // creature in another object.
            if (playing && *playing == *key) return placeId;
        }
    }
    // Place 0 counts as a real place, so callers must test for 0 and up, not for a nonzero value.
    return -1;
}

}  // namespace

// Expects the builder to have set the references; one that is missing is skipped, and the rest of
// the room still works.
void RoomScene::Init() {
    SoundManager::Instance()->PlayBgm(SoundId::bgm_main, true);
    if (roomSelect) roomSelect->Set(roomNumber, [] { AppUtil::OpenDoor(); });
    // With a single room both arrows would lead back to it.
    if (roomChangeButtons && Store().GetRoomLength() <= 1) roomChangeButtons->SetActive(false);

    const auto room = Store().GetRoomData(roomNumber);
    const auto key = room ? room->CharaHash : nullptr;
    if (!key) {
        ShowRoomChara(false);
    } else if (!Store().GetCharaId(key)) {
        // The creature's record is gone: the room is free again.
        Store().SetRoomChara(roomNumber, nullptr, true);
        ShowRoomChara(false);
    } else {
        // Without the creatures' template the room stays occupied, unseen.
        if (engine::GameObject* made = Util::Instantiate(PrefabId::NormalChara, nullptr)) {
            if (auto* normal = made->GetComponent<INormalChara>()) {
                // Kept for SetCharactorPosition, which moves the actor when the room's family
                // changes.
                chara = normal;
                // A room has no navigation mesh: the creature stays on its spot.
                normal->InitWandering(key, CharaPosition());
            }
        }
        ShowRoomChara(true);
    }

    // Not awaited, so the room is ready behind the tutorial; the flag keeps a tutorial already
    // read from coming back.
    if (!Store().IsProgressFlag(ProgressId::RoomTutorial))
        AppUtil::ShowTutorialDialogsAsync(TutorialIds::RoomTutorial1(), ProgressId::RoomTutorial).Forget();
}

void RoomScene::ShowRoomChara(bool hasChara) {
    if (feedBox) feedBox->SetActive(hasChara);
    if (hasChara) {
        if (plusButton) plusButton->SetActive(false);
    } else {
        SetPlusButton();
    }
}

// The dialog is still open when this returns, so the room's buttons can't be updated here; that
// waits for the dialog's end.
void RoomScene::MoveCharacter(INormalChara* moving) {
    engine::GameObject* dialog = RoomDoor::MoveToGarden(moving);
    // No dialog means nothing was asked and nothing can change.
    if (!dialog) return;
    // The scene may be gone before the dialog is; the reference then tests false and the callback
    // does nothing.
    engine::Ref<RoomScene> self(this);
    RxUtil::DoOnDestroy(dialog, [self] {
        if (!self) return;
        // The callback isn't told the answer, so it asks the save: after a move the room is empty
        // and gets its plus button, after NO or a refusal the creature and its feed box stay.
        const bool hasChara = Store().GetRoomChara(roomNumber) != nullptr;
        if (self->roomSelect) self->roomSelect->SetCharaIcon();
        self->ShowRoomChara(hasChara);
    });
}

void RoomScene::ChangeRoom(int change) {
    if (SceneLoader::isLoading()) return;
    PlayChoose();
    // With three rooms, a step of 1 from room 2 leads to room 0, and a step of -1 from room 0 to
    // room 2. This must come before the reload, which shows whatever room is set by then.
    roomNumber = Util::Incr(roomNumber, 0, Store().GetRoomLength() - 1, change);
    SceneLoader::Reload(SceneLoader::defaultTransitionTime);
}

void RoomScene::GardenButton() {
    if (SceneLoader::isLoading()) return;
    PlayChoose();
    SceneLoader::LoadScene(StagioScene::Garden, SceneLoader::defaultTransitionTime);
}

void RoomScene::SelectGardenChara() {
    if (isLayoutMode()) return;
    SelectGardenCharaAsync().Forget();
}

engine::Task<void> RoomScene::SelectGardenCharaAsync() {
    // Copied before the wait: roomNumber is static and may name another room by the time the
    // tutorial is closed.
    const int room = roomNumber;
    if (!Store().IsProgressFlag(ProgressId::RoomTutorial2))
        co_await AppUtil::ShowTutorialDialogsAsync(TutorialIds::RoomTutorial2(), ProgressId::RoomTutorial2);
    GardenScene::SelectGardenCharaAsync([room](ICharacter* character, engine::Transform* parent) {
        return MoveGardenChara(character, parent, room);
    }).Forget();
}

// Both refusals come before the first change, so a false result leaves the save and the garden as
// they were.
bool RoomScene::MoveGardenChara(ICharacter* character, engine::Transform* parent, int room) {
    auto* normal = dynamic_cast<INormalChara*>(character);
    if (!normal) {
        RoomMessage::Show(DialogType::Ok, kRareCharaText, {}, parent);
        return false;
    }
    const auto key = normal->charaHash();
    if (!key || !Store().IsMyHedgehog(key)) {
        RoomMessage::Show(DialogType::Ok, kPresentCharaText, {}, parent);
        return false;
    }

    // The visitor stands on no plot of its own, so it is taken off as the visitor; any other
    // creature frees the plot it grew on.
    if (const auto visitor = GardenScene::freeChara(); visitor && *visitor == *key) {
        GardenScene::RemoveFreeChara();
    } else {
        Store().SetEmptyField(normal->fieldId(), true);
    }
    // Without this the save would list the creature as playing in the garden while it lives in a
    // room.
    if (const int placeId = PlayingPlace(key); placeId >= 0) Store().RemovePlayingChara(placeId, key, true);
    Store().SetRoomChara(room, key, true);

    // The picker closes with this choice, and its panel with every dialog
    // under it: the message stands on the safe area so the player reads it
    // before the room opens.
    engine::Transform* messageParent = parent;
    if (SafeAreaResize* safeArea = Util::GetSafeArea()) messageParent = safeArea->transform();
    // Rooms count from 0 in the code and from 1 in the text: room 2 is announced as 3.
    RoomMessage::Show(DialogType::Ok, kMovedText,
                      {RoomMessage::CharaName(key), std::make_shared<NonLocalizable>(std::to_string(room + 1))},
                      messageParent, {}, [room] {
                          // Set only when the message ends, just before the load that reads it.
                          roomNumber = room;
                          SceneLoader::LoadScene(StagioScene::Room, SceneLoader::defaultTransitionTime);
                      });

    // The save is already right at this point; these steps clear the garden still on screen, first
    // the plot's hold on the creature, then its object.
    if (IField* field = normal->field()) field->RemoveChara();
    if (auto* component = dynamic_cast<engine::Component*>(character))
        engine::Object::Destroy(component->gameObject());
    return true;
}

// May be called again and again: each call moves the button to the current spot and replaces the
// mark, so marks don't pile up.
void RoomScene::SetPlusButton() {
    if (!plusButton) return;
    plusButton->SetActive(true);
    plusButton->transform()->SetPosition(CharaPosition());

    std::optional<engine::Vector3> scale;
    engine::Transform* button = plusButton->transform();
    if (button->childCount() > 0) {
        engine::Transform* earlier = button->GetChild(0);
        // Read before the mark goes, as the new one takes over this size.
        scale = earlier->localScale();
        // Out of the way at once, so a mark made in the same frame is child 0.
        earlier->SetParent(nullptr, false);
        engine::Object::Destroy(earlier->gameObject());
    }
    // Tested after the old mark was removed, so the first call after the tutorial takes the mark
    // away for good.
    if (Store().IsProgressFlag(ProgressId::RoomTutorial2)) return;

    engine::GameObject* mark = engine::GameObject::Create("HelpMark", button);
    mark->transform()->SetLocalPosition(kHelpMarkPosition);
    auto sprite = ResourceManager::GetSprite(kHelpMarkSprite);
    mark->AddComponent<engine::SpriteRenderer>()->SetSprite(sprite);
    mark->AddComponent<engine::SortingGroup>()->SetSortingOrder(kHelpMarkSortingOrder);
    // Only the first mark is sized from the button's own scale, which the builder must have set
    // before.
    mark->transform()->SetLocalScale(scale ? *scale : UIUtil::SpriteScaleToUguiScale(sprite.get(), button->lossyScale()));
}

void RoomScene::SetCharactorPosition(engine::Vector3 position) {
    // Asks the save rather than chara: an occupied room whose actor could not be made must not get
    // a plus button.
    if (!Store().GetRoomChara(roomNumber)) {
        SetPlusButton();
        return;
    }
    // INormalChara offers no transform here, so the cast goes to the component behind it; with no
    // actor it gives null and nothing moves.
    if (auto* component = dynamic_cast<engine::Component*>(chara.get())) component->transform()->SetPosition(position);
}

void RoomScene::SetDishPosition(engine::Vector3 position) {
    if (feedBox) feedBox->transform()->SetPosition(position);
}

void RoomScene::ChangeRoomThumbnail() {
    if (roomSelect) roomSelect->ChangeThumbnail();
}

void RoomScene::SetLayoutMode(bool on) {
    if (!on) {
        // Dropped before the mode ends, or a request still waiting could open the screen after the
        // player has left it.
        LayoutStateBase::DropLayoutRequest();
        EndLayoutMode();
        return;
    }
    // Only a room has a room's screen.
    if (roomNumber < 0) return;
    LayoutStateBase::SetLayoutAsync(std::make_shared<RoomBackgroundState>(), roomNumber).Forget();
}

// Follows the wall, so call it after a wall change to get the new family's spot.
engine::Vector3 RoomScene::CharaPosition() {
    return RoomSettings::instance().GetCharaPosition(SceneryChoices::Family(SceneryChoices::RoomWall()));
}

}  // namespace LocalApplication
