/*
 * Starts the garden and answers its buttons. Init takes the first opening that applies and returns
 * early for either tutorial, so it sets up wanderers, guests, presents and news only in the
 * everyday garden. Work that spans frames runs as detached tasks; the waits written here hold a
 * token tied to the scene's destruction, so they end with it. Doors, dialogs, gift links and the
 * creature picker are passed on to helper classes, while the present button's display and the
 * choice of music are settled here.
 */
#include "game/garden/garden/GardenScene.h"

#include "engine/async/DestroyCancellation.h"
#include "engine/async/FrameWaits.h"
#include "engine/device/PlayerPrefs.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Tweens.h"
#include "game/core/CameraUtil.h"
#include "game/core/NotificationManager.h"
#include "game/core/PrefabId.h"
#include "game/core/SoundId.h"
#include "game/core/SoundManager.h"
#include "game/core/UtilRandom.h"
#include "game/core/UtilScene.h"
#include "game/data/save/SaveDataManager.h"
#include "game/garden/garden/GardenCharaPicker.h"
#include "game/garden/garden/GardenDailyDialogs.h"
#include "game/garden/garden/GardenDoor.h"
#include "game/garden/garden/GarunoData.h"
#include "game/garden/garden/GuestChara.h"
#include "game/garden/garden/MiviData.h"
#include "game/garden/goods/IGoodsPlace.h"
#include "game/garden/layout/GardenBackgroundState.h"
#include "game/garden/layout/GoodsSetState.h"
#include "game/garden/services/CareServices.h"
#include "game/garden/stage/CameraController.h"
#include "game/garden/stage/TouchManager.h"
#include "game/garden/tutorial/TutorialGuide.h"
#include "game/garden/stage/TouchTrigger.h"
#include "game/garden/services/MenuServices.h"
#include "game/garden/services/ShareServices.h"
#include "game/menu/dialogs/AppUtilDoor.h"
#include "game/menu/dialogs/AppUtilTutorial.h"

namespace LocalApplication {
namespace {

// A wanderer of the creatures' template for that key; nothing until the
// creatures bring the template.
void PlaceWanderer(const std::shared_ptr<Save::CharaHash>& key) {
    engine::GameObject* made = Util::Instantiate(PrefabId::NormalChara);
    if (!made) return;
    if (auto* chara = made->GetComponent<INormalChara>()) chara->InitWandering(key, {});
}

}  // namespace

void GardenScene::Awake() {
    HedgehogScene::Awake();
    LayoutStateBase::SetScene(this);
    roomNumber = -1;
}

void GardenScene::Init() {
    CreatureServices::setFieldSeedId(-1);
    if (!AppUtil::IsFinishedTutorial()) {
        SetBgm(false, false);
        CheckTutorialAsync().Forget();
        return;
    }
    // While the expansion's layout screen is still open the garden opens
    // as usual; the lesson waits for the next start.
    if (AppUtil::IsExpandTutorial() && !isLayoutMode()) {
        NotificationManager::Instance()->Init();
        SetBgm(false, false);
        RoomTutorial().Forget();
        return;
    }
    PlaceWanderers();
    // A survey left open comes before the news: neither the gift link nor the daily dialogs run
    // then, and the link stays in the preferences. The same holds while a layout screen is open.
    if (CareServices::currentSurveyChara()) {
        CheckSurvey().Forget();
    } else if (!isLayoutMode()) {
        CheckNews();
    }
    CheckPresentButton();
    // The draw is made only while a ticket remains, and then succeeds about 30 times in 100.
    if (SaveDataManager::Instance()->IsRemainingAdTicket() && Util::RandomTrueByPercent(kAdTicketPercent))
        MenuServices::createAdTicket();
    GuestChara::Create(MiviData::Mivi);
    GuestChara::Create(GarunoData::Garuno);
    SetBgm(MiviData::Mivi.enabled(), GarunoData::Garuno.enabled());
    NotificationManager::Instance()->Init();
}

// A key is placed only while the save still finds a creature for it. A visitor without one is
// skipped; a lost key without one has its plot emptied instead.
void GardenScene::PlaceWanderers() {
    SaveDataManager& save = *SaveDataManager::Instance();
    const auto visitor = freeChara();
    if (visitor && save.GetCharaId(visitor)) PlaceWanderer(visitor);
    // A fixed list: emptying a stale plot changes what the save lists.
    const auto lost = save.GetLostCharacters();
    for (const auto& key : lost) {
        if (save.GetCharaId(key)) {
            PlaceWanderer(key);
        } else {
            save.SetEmptyField(save.GetFieldId(key), true);
        }
    }
}

void GardenScene::CheckNews() {
    // Until a checker is connected a link waits in the preferences for a
    // start that can read it, and the day's dialogs run as usual.
    const bool hasLink = engine::PlayerPrefs::HasKey(kDeepLinkKey) && ShareServices::hasGiftChecker();
    const std::string link = hasLink ? engine::PlayerPrefs::GetString(kDeepLinkKey) : std::string();
    // Empty when no link is stored, when no checker is connected, or when the stored text itself
    // is empty; all three lead to the daily dialogs.
    if (link.empty()) {
        CheckDialogsAsync().Forget();
        return;
    }
    // Consumed before it is read, so a link that fails every time does
    // not come back; the text is the sender's, so it is never logged.
    engine::PlayerPrefs::DeleteKey(kDeepLinkKey);
    engine::PlayerPrefs::Save();
    // An oversized link is already deleted here, so it is dropped for good, and this start runs no
    // daily dialogs either. A link of exactly 4096 bytes still passes.
    if (link.size() > kMaxDeepLinkBytes) return;
    ShareServices::checkGiftUrl(link);
}

engine::Task<void> GardenScene::CheckTutorialAsync() {
    // A return from the background must not restart the game mid-lesson;
    // the lesson's end switches the loader on again.
    TutorialGuide::SetPauseLoaderEnabled(false);
    const engine::CancellationToken token = engine::GetCancellationTokenOnDestroy(this);
    // Waits for an Update before touching the camera and reading the lesson's fields; if the scene
    // is destroyed meanwhile, no step is started.
    co_await engine::Yield(engine::FramePhase::Update, token);
    if (auto* cc = CameraUtil::GetCameraComponent<CameraController>()) cc->SetEnabled(false);
    StartTutorialStep(ChooseTutorialStep(TutorialGuide::TutorialFields())).Forget();
}

void GardenScene::StartRoomTutorial() { RoomTutorial().Forget(); }

engine::Task<void> GardenScene::CheckDialogsAsync() { return GardenDailyDialogs::CheckDialogsAsync(this); }

engine::Task<void> GardenScene::CheckSurvey() {
    const engine::CancellationToken token = engine::GetCancellationTokenOnDestroy(this);
    co_await engine::DelayFrame(2, engine::FramePhase::Update, token);
    const auto surveyed = CareServices::currentSurveyChara();
    for (engine::GameObject* object : engine::GameObject::FindGameObjectsWithTag("Character")) {
        auto* chara = object->GetComponent<INormalChara>();
        // Compared through Equals rather than by pointer, since the creature and the services may
        // hold different key objects. On a match the detail opens and the pending survey stays
        // set.
        if (chara && surveyed && Save::CharaHash::Equals(chara->charaHash().get(), surveyed.get())) {
            chara->CreateDetail();
            co_return;
        }
    }
    // Reached only when no creature in the scene matches; clearing the key lets the next start go
    // on to the news instead of searching again.
    CareServices::unsetCurrentSurveyChara();
}

void GardenScene::MoveCharacter(INormalChara* chara) { GardenDoor::MoveToRoom(chara); }

// The pair is tested first, because either single test would also be true with both guests present
// and pick a tune for one.
std::string_view GardenScene::BgmName(bool enableMivi, bool enableGaruno) {
    if (enableMivi && enableGaruno) return SoundId::bgm_main_mivi_garuno;
    if (enableMivi) return SoundId::bgm_main_mivi;
    if (enableGaruno) return SoundId::bgm_main_garuno;
    return SoundId::bgm_main;
}

void GardenScene::SetBgm(bool enableMivi, bool enableGaruno) {
    SoundManager::Instance()->PlayBgm(BgmName(enableMivi, enableGaruno), true);
}

void GardenScene::SetLayoutMode(GardenLayoutMode mode) {
    std::shared_ptr<LayoutStateBase> state;
    if (mode == GardenLayoutMode::Goods) state = std::make_shared<GoodsSetState>();
    if (mode == GardenLayoutMode::Background) state = std::make_shared<GardenBackgroundState>();
    if (!state) {
        LayoutStateBase::DropLayoutRequest();
        EndLayoutMode();
        return;
    }
    LayoutStateBase::SetLayoutAsync(std::move(state), LayoutStateBase::GardenStage).Forget();
}

void GardenScene::CheckPresentButton() {
    engine::GameObject* button = presentButton.get();
    if (!button) return;
    const bool show = SaveDataManager::Instance()->IsInBoxPresent();
    button->SetActive(show);
    if (!show || button->transform()->childCount() == 0) return;
    engine::Transform* picture = button->transform()->GetChild(0);
    // A second tween started mid-bob would take the raised height as its base: from 10 units up it
    // would aim for 35, and the picture would no longer return to its resting place.
    if (engine::Tweens::IsTweening(picture)) return;
    // Rests at the start and the end of each cycle, highest in the middle.
    const engine::AnimationCurve bob{{0.1f, 0.0f, 0.0f, 0.0f}, {0.5f, 1.0f, 0.0f, 0.0f}, {0.9f, 0.0f, 0.0f, 0.0f}};
    // The curve scales the rise, so a cycle of 2 seconds rests for 0.2, reaches the full 25 units
    // at 1.0 and is back at 1.8. Ending where it began, it repeats endlessly without a jump.
    engine::Tweens::LocalMoveY(picture, picture->localPosition().y + kPresentBob, kPresentBobSeconds)
        ->SetEase(bob)
        ->SetLoops(-1);
}

void GardenScene::OpenPresent() {
    if (SaveDataManager::Instance()->GetInBoxPresents().empty()) return;
    SoundManager::Instance()->PlaySe(SoundId::se01_sentaku);
    ShareServices::openPresentBox();
}

void GardenScene::OpenDoor() { AppUtil::OpenDoor(); }

// The place is written on both outcomes, so a caller's old pointer never survives a false result.
bool GardenScene::GetTouchingGoodsPlace(IGoodsPlace*& place) {
    TouchTrigger* touching = TouchManager::Instance().touchingObject();
    place = touching ? touching->GetComponent<IGoodsPlace>() : nullptr;
    return place != nullptr;
}

engine::Task<void> GardenScene::SelectGardenCharaAsync(CharaDecision func) {
    return GardenCharaPicker::SelectGardenCharaAsync(GardenCharaPicker::kDefaultPrompt, std::move(func));
}

engine::Task<void> GardenScene::SelectGardenCharaAsync(std::string text, CharaDecision func) {
    return GardenCharaPicker::SelectGardenCharaAsync(std::move(text), std::move(func));
}

}  // namespace LocalApplication
