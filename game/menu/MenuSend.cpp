// Sending a creature as a gift: the send popup and the check of which
// creature may go.
#include <memory>
#include <utility>

#include "game/core/TimeUtil.h"
#include "game/core/scenes/SceneLoader.h"
#include "game/creatures/flowers/FlowerBase.h"
#include "game/data/save/FlowerData.h"
#include "game/data/save/SaveDataManager.h"
#include "game/garden/garden/GardenScene.h"
#include "game/menu/MenuButton.h"
#include "game/menu/MenuEnvironment.h"
#include "game/menu/MenuParts.h"
#include "game/menu/dialogs/AppUtilDoor.h"
#include "game/menu/dialogs/AppUtilTutorial.h"
#include "game/menu/dialogs/TutorialIds.h"
#include "game/ui/windows/DialogBuilder.h"

namespace LocalApplication {
namespace {

constexpr float kCharaAnchorY = 0.65f;
// The rows of the popup stand 105 apart (0.35 of its height).
constexpr float kSendButtonSide = 96.0f;

// Returns false in every case so that a check can show its reason and refuse in one statement.
// Without a parent the dialog keeps the builder's own placement.
bool Refuse(const char* text, engine::Transform* parent) {
    auto dialog = std::make_shared<DialogBuilder>(DialogType::Ok);
    dialog->SetText(text, true);
    if (parent) dialog->SetParent(parent);
    dialog->Show();
    return false;
}

// Taps during a scene load are ignored. The callback hands on the picked creature's hash, or null
// when there is no creature, which the check turns down without a dialog.
void SelectGardenChara() {
    if (SceneLoader::isLoading()) return;
    GardenScene::SelectGardenCharaAsync(MenuButton::kSendPrompt, [](ICharacter* chara, engine::Transform* parent) {
        return MenuButton::CheckCharaFlowers(chara ? chara->charaHash() : nullptr, parent);
    }).Forget();
}

void SelectRoomChara() {
    if (SceneLoader::isLoading()) return;
    // The room's creature is looked up when a room is picked, not when the door opens. There is no
    // parent to give, so a refusal is shown without one.
    AppUtil::OpenDoor(MenuButton::kSendPrompt, [](int room) {
        return MenuButton::CheckCharaFlowers(SaveDataManager::Instance()->GetRoomChara(room), nullptr);
    });
}

}  // namespace

// More than a check: when it passes, the creature is handed to the share slot before true is
// returned, so it must not be called just to ask. With an empty slot it still returns true and
// nothing is sent.
bool MenuButton::CheckCharaFlowers(const CharaHashPtr& charaHash, engine::Transform* parent) {
    if (!charaHash) return false;
    SaveDataManager* save = SaveDataManager::Instance();
    if (!save->IsMyHedgehog(charaHash)) return Refuse(kGiftRefusal, parent);

    bool anyBloomed = false;
    bool anyGrowing = false;
    bool anyWithered = false;
    // The day is worked out once, so that all flowers are judged against the same date even if
    // midnight passes.
    const int today = FlowerBase::CalendarDay(TimeUtil::GetCheckedCurrentTime(true));
    for (const auto& [hole, record] : save->GetCharaFlowers(charaHash)) {
        (void)hole;
        if (!record) continue;
        std::shared_ptr<Save::FlowerData> flower;
        // The flower pointer is used only when this returns true; a record that is not flower data
        // counts as still growing.
        if (Save::FlowerData::IsFlowerData(record, flower)) {
            anyBloomed = true;
            anyWithered = anyWithered || FlowerBase::IsWitheredOn(flower->CreatedDate, flower->WateredDate, today);
        } else {
            anyGrowing = true;
        }
    }
    // The order decides which reason is shown. Only growing plants give the no-flower text, one
    // bloom beside a growing plant gives the growing text, and withering is mentioned only when
    // nothing is growing.
    if (!anyBloomed) return Refuse(kNoFlowerRefusal, parent);
    if (anyGrowing) return Refuse(kGrowingRefusal, parent);
    if (anyWithered) return Refuse(kWitheredRefusal, parent);

    if (MenuEnvironment::shareChara) MenuEnvironment::shareChara(charaHash);
    return true;
}

engine::RectTransform* MenuButton::OpenSendPopup() {
    engine::RectTransform* window = MenuParts::SmallPopup();
    if (!window) return nullptr;
    SaveDataManager* save = SaveDataManager::Instance();
    const bool canSend = MenuEnvironment::HasShareChara();
    // Until the garden has been expanded there is no choice of room, and a single garden button
    // stands in the middle.
    if (save->IsProgressFlag(SaveDataManager::ProgressId::ExpandGarden)) {
        SelectHedgehogScene(window, kCharaAnchorY, std::function<void()>(SelectGardenChara),
                            std::function<void()>(SelectRoomChara));
        // The shared pair has no enabled parameter, so the buttons are made active and then
        // disabled by name.
        if (!canSend) {
            for (const char* name : {"menu_garden", "menu_room"}) {
                if (engine::Transform* button = window->Find(name)) MenuParts::Disable(button->gameObject());
            }
        }
    } else {
        MenuParts::AnchoredButton("menu_garden", {0.5f, kCharaAnchorY}, window, SelectGardenChara, canSend,
                                  kSendButtonSide);
    }
    // The slot is called without a test, which would throw if it were empty; the enabled flag,
    // read while the popup is built, keeps that button from reacting.
    MenuParts::AnchoredButton("icon_rireki", {0.5f, 0.3f}, window, [] { MenuEnvironment::showShareHistory(); },
                              MenuEnvironment::HasShareHistory(), kSendButtonSide);
    if (!save->IsProgressFlag(SaveDataManager::ProgressId::SendCharaTutorial)) {
        AppUtil::ShowTutorialDialogsAsync(TutorialIds::SendCharaTutorial(),
                                          SaveDataManager::ProgressId::SendCharaTutorial)
            .Forget();
    }
    // The mail button can be tapped after this object is destroyed, so it holds a Ref and tests it
    // rather than capturing this.
    const engine::Ref<MenuButton> self(this);
    // A negative anchor puts the button below the window: -0.25 of the 300 high popup is 75 under
    // its lower edge.
    MenuParts::AnchoredButton(
        "icon_ikenbako", {0.25f, -0.25f}, window,
        [self] {
            if (self) self->OpenMailer();
        },
        true, kSendButtonSide);
    MenuParts::AnchoredButton("icon_review", {0.75f, -0.25f}, window, [] { RequestReview().Forget(); }, true,
                              kSendButtonSide);
    return window;
}

}  // namespace LocalApplication
