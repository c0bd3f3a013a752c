#include "game/garden/stage/HedgehogScene.h"

#include <optional>
#include <typeinfo>

#include "engine/async/DestroyCancellation.h"
#include "engine/async/FrameWaits.h"
#include "engine/core/Application.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/core/Transform.h"
#include "engine/device/CultureInfo.h"
#include "game/core/CameraUtil.h"
#include "game/core/Settings.h"
#include "game/core/SoundId.h"
#include "game/core/SoundManager.h"
#include "game/core/TimeUtil.h"
#include "game/core/input/GameInput.h"
#include "game/core/scenes/StagioScene.h"
#include "game/data/save/SaveDataManager.h"
#include "game/garden/services/MenuServices.h"
#include "game/garden/services/PhotoServices.h"
#include "game/garden/services/ShareServices.h"
#include "game/garden/stage/CameraController.h"
#include "game/garden/stage/TouchManager.h"
#include "game/ui/builders/ImageBuilder.h"
#include "game/ui/windows/DialogBuilder.h"
#include "game/ui/windows/PanelBuilder.h"

namespace LocalApplication {
namespace {

// Writes the store now when it has unwritten changes; a store never made
// this run has none.
template <class Store>
void WriteIfDirty() {
    if (!Store::Instantiated()) return;
    if (Store* store = Store::Instance(); store && store->doSave()) store->Save();
}

}  // namespace

// ---- layout mode's statics ------------------------------------------------

ObjectDestruction& HedgehogScene::LayoutStateBase::releasePool() {
    if (!pool_) pool_ = std::make_unique<ObjectDestruction>();
    return *pool_;
}

void HedgehogScene::LayoutStateBase::Exit() {
    if (!pool_) return;
    pool_->Destroy(ObjectDestruction::DefaultKey);
    pool_.reset();
}

void HedgehogScene::LayoutStateBase::Back() { Finish(); }

bool HedgehogScene::LayoutStateBase::IsCurrent(const LayoutStateBase* state) {
    return isLayoutMode() && layoutStatus->current().get() == state;
}

void HedgehogScene::LayoutStateBase::CheckPercentText() {
    if (percentTexts_.empty() || !wheelWriter_) return;
    wheelWriter_();
}

void HedgehogScene::LayoutStateBase::Finish() {
    if (parent_) engine::Object::Destroy(parent_->gameObject());
    parent_ = nullptr;
    percentTexts_.clear();
    if (auto* cc = CameraUtil::GetCameraComponent<CameraController>()) cc->EndOverall();
    Exit();
    if (scene_) scene_->SetUiActive(true);
    layoutStatus = nullptr;
}

// ---- layout requests ---------------------------------------------------------

struct HedgehogScene::LayoutStateBase::Request {
    std::shared_ptr<LayoutStateBase> state;
    int stage = GardenStage;
    engine::EventHandlerId loadedHandler = 0;
};

namespace {

// The stage a registered scene stands for, or the one a scene of that name
// shows; nullopt for scenes that are no stage.
std::optional<int> StageOfScene(const std::string& sceneName) {
    if (sceneName == StagioScene::Garden) return HedgehogScene::LayoutStateBase::GardenStage;
    if (sceneName == StagioScene::Room) return HedgehogScene::roomNumber;
    return std::nullopt;
}

bool StageIsHere(int stage) {
    if (!HedgehogScene::LayoutStateBase::scene()) return false;
    const int here = HedgehogScene::isRoomScene() ? HedgehogScene::roomNumber : HedgehogScene::LayoutStateBase::GardenStage;
    return here == stage;
}

// Opens the screen on the scene that is here.
void ApplyLayout(const std::shared_ptr<HedgehogScene::LayoutStateBase>& state) {
    HedgehogScene::LayoutStateBase::scene()->SetUiActive(false);
    if (const auto status = HedgehogScene::layoutStatus) {
        // Not entered yet: two requests in one frame, the later one goes.
        const auto& current = status->current();
        if (!current) return;
        const HedgehogScene::LayoutStateBase& open = *current;
        if (typeid(open) != typeid(*state)) status->Change(state);
        return;
    }
    HedgehogScene::layoutStatus = std::make_shared<HedgehogScene::LayoutStatus>(state);
}

}  // namespace

void HedgehogScene::LayoutStateBase::ForgetWaitingRequest() {
    const auto request = std::move(pendingRequest_);
    pendingRequest_ = nullptr;
    if (request && request->loadedHandler != 0) engine::SceneManager::sceneLoaded().Remove(request->loadedHandler);
}

void HedgehogScene::LayoutStateBase::DropLayoutRequest() {
    ForgetWaitingRequest();
    // A machine its scene has not stepped yet is a request too.
    if (layoutStatus && !layoutStatus->current()) {
        layoutStatus = nullptr;
        if (scene_) scene_->SetUiActive(true);
    }
}

engine::Task<void> HedgehogScene::LayoutStateBase::SetLayoutAsync(std::shared_ptr<LayoutStateBase> state, int stage) {
    // Requests belong to the run, not to a world: a reset forgets them.
    static const bool hooked = (engine::World::AddResetHook([] { pendingRequest_ = nullptr; }), true);
    (void)hooked;
    if (!state) co_return;
    // A newer request replaces one still waiting.
    ForgetWaitingRequest();
    if (!StageIsHere(stage)) {
        const auto request = std::make_shared<Request>();
        request->state = state;
        request->stage = stage;
        pendingRequest_ = request;
        // Any other scene that arrives first (a refused load, a trip to the
        // shop) takes the request with it.
        const std::weak_ptr<Request> weak = request;
        request->loadedHandler = engine::SceneManager::sceneLoaded().Add([weak](const engine::Scene& loaded) {
            const auto waiting = weak.lock();
            if (!waiting || waiting != pendingRequest_) return;
            if (StageOfScene(loaded.name) != std::optional<int>(waiting->stage)) ForgetWaitingRequest();
        });
        while (pendingRequest_ == request && !StageIsHere(stage)) {
            engine::Task<void> next = engine::NextFrame(engine::FramePhase::Update);
            co_await next;
        }
        if (pendingRequest_ != request) co_return;
        ForgetWaitingRequest();
    }
    ApplyLayout(state);
}

std::string HedgehogScene::baseScene() { return roomNumber < 0 ? StagioScene::Garden : StagioScene::Room; }

bool HedgehogScene::isLayoutMode() { return layoutStatus && layoutStatus->current(); }

void HedgehogScene::EndLayoutMode() {
    if (!isLayoutMode()) return;
    // Held: Finish drops the machine that owns the state.
    const auto status = layoutStatus;
    const auto state = status->current();
    state->Finish();
    layoutStatus = nullptr;
}

void HedgehogScene::CheckSeasonPercent() {
    if (!isLayoutMode()) return;
    const auto status = layoutStatus;
    const auto state = status->current();
    state->CheckPercentText();
}

void HedgehogScene::StateRefresh() {
    if (!isLayoutMode()) return;
    const auto status = layoutStatus;
    const auto state = status->current();
    state->Reload();
}

void HedgehogScene::SetBackgroundList(const IBackgroundList& list) {
    if (!isLayoutMode()) return;
    const auto status = layoutStatus;
    const auto state = status->current();
    state->SetList(list, nullptr);
}

void HedgehogScene::OpenPartsTab() {
    if (!isLayoutMode()) return;
    const auto status = layoutStatus;
    const auto state = status->current();
    state->OpenPartsTab();
}

// ---- the scene's life -----------------------------------------------------

void HedgehogScene::Awake() { LayoutStateBase::SetScene(this); }

void HedgehogScene::Start() {
    // The touch reader of this scene, made before the first touch so that
    // it sees that touch go down (taps are timed from there).
    GameInput::Instance();
    if (auto* cc = CameraUtil::GetCameraComponent<CameraController>()) {
        cc->SetMoveState(BeforeCameraMove());
        CheckCameraAsync(cc).Forget();
    }
    Init();
    CheckClock();
    SaveDataManager* save = SaveDataManager::Instance();
    if (save->IsFinishedTutorial() && !save->IsProgressFlag(SaveDataManager::ProgressId::CameraTutorial)) {
        AddHelpMark();
    }
}

void HedgehogScene::Update() {
    // The web view, photo mode and an advert handle the screen and the back
    // key themselves.
    if (ShareServices::isWebShowing() || PhotoServices::isPhotoModeOpen() || MenuServices::isAdTicketLoading()) return;
    TouchManager::Instance().CheckTouchObject();
    if (const auto status = layoutStatus) status->Update();
    if (GameInput::IsDown("Cancel", false)) OnBackKey();
}

void HedgehogScene::OnDestroy() {
    EndLayoutMode();
    // A screen asked for on this scene and not entered yet goes with it.
    if (layoutStatus && !layoutStatus->current()) layoutStatus = nullptr;
    if (LayoutStateBase::scene() == this) LayoutStateBase::SetScene(nullptr);
    if (CreatureServices::isOperating()) CreatureServices::finishOperate();
}

engine::Task<void> HedgehogScene::CheckCameraAsync(engine::Ref<CameraController> cc) {
    // Once a frame, before late update, while both the controller and this
    // scene live.
    const engine::CancellationToken token = engine::GetCancellationTokenOnDestroy(this);
    CameraMove seen = cc ? cc->MoveState() : CameraMove{};
    while (cc) {
        engine::Task<void> next = engine::NextFrame(engine::FramePhase::PreLateUpdate, token);
        co_await next;
        if (!cc) break;
        if (cc->MoveState() == seen) continue;
        seen = cc->MoveState();
        SetBeforeCameraMove(seen);
    }
}

// ---- the scene's UI -------------------------------------------------------

void HedgehogScene::SetUiActive(bool sceneUiActive, bool moneyFrameActive, bool cameraButtonActive) {
    if (sceneUi) sceneUi->SetActive(sceneUiActive);
    if (moneyFrames) moneyFrames->SetActive(moneyFrameActive);
    if (cameraButton) {
        cameraButton->SetActive(cameraButtonActive && Settings::Flags()[Settings::showCameraButton]);
    }
}

engine::RectTransform* HedgehogScene::menuButton() const {
    if (!sceneUi) return nullptr;
    engine::Transform* ui = sceneUi->transform();
    for (int i = 0; i < ui->childCount(); ++i) {
        engine::Transform* child = ui->GetChild(i);
        if (child->gameObject()->name() == "MenuButton") return dynamic_cast<engine::RectTransform*>(child);
    }
    return nullptr;
}

void HedgehogScene::AddHelpMark() {
    if (!cameraButton) return;
    auto mark = std::make_shared<ImageBuilder>(kHelpMarkSprite, false);
    mark->SetName("HelpMark");
    mark->SetParent(cameraButton->transform());
    mark->SetAnchor(1.0f, 1.0f);
    mark->SetPivot(0.8f, 0.8f);
    mark->SetSizeBySprite();
    mark->NonRaycastTarget(true);
    helpMark_ = mark->Show();
}

void HedgehogScene::OpenPhotoMode() {
    SoundManager::Instance()->PlaySe(SoundId::se01_sentaku);
    if (CreatureServices::isOperating()) CreatureServices::finishOperate();
    PhotoServices::createPhotoMode();
    // Only the mark this scene put there: the button's own children stay.
    if (helpMark_) engine::Object::Destroy(helpMark_.get());
    helpMark_ = nullptr;
}

// ---- the back key, quitting and the clock ---------------------------------

void HedgehogScene::OnBackKey() {
    // Closing a panel plays the cancel sound itself.
    if (PanelBuilder::CloseNewestPanel()) return;
    SoundManager::Instance()->PlaySe(SoundId::se04_cancel);
    if (isLayoutMode()) {
        const auto status = layoutStatus;
        const auto state = status->current();
        state->Back();
        return;
    }
    if (!SaveDataManager::Instance()->IsFinishedTutorial()) return;
    if (CreatureServices::isOperating()) {
        CreatureServices::finishOperate();
        return;
    }
    OpenQuitDialog();
}

engine::GameObject* HedgehogScene::OpenQuitDialog() {
    auto dialog = std::make_shared<DialogBuilder>(DialogType::YesNo);
    dialog->SetText(kQuitText, true);
    dialog->SetButtonListener(DialogBuilder::YES, [] { Quit(); });
    if (sceneUi && !sceneUi->activeSelf()) {
        engine::Ref<HedgehogScene> self(this);
        dialog->SetOnDestroy([self] {
            if (self) self->SetUiActive(true, true, true);
        });
    }
    return dialog->Show();
}

void HedgehogScene::Quit() {
    WriteIfDirty<SaveDataManager>();
    PhotoServices::writeAlbumIfDirty();
    engine::Application::Quit();
}

std::string HedgehogScene::ClockText(const engine::DateTime& lastSaveUtc) {
    const engine::DateTime local = lastSaveUtc.ToLocalTime();
    const engine::CultureInfo& culture = engine::CultureInfo::CurrentCulture();
    return culture.FormatShortDate(local) + "\u00A0" + culture.FormatShortTime(local);
}

engine::GameObject* HedgehogScene::CheckClock() {
    const engine::DateTime last = SaveDataManager::Instance()->GetLastSaveTime();
    if (TimeUtil::GetCurrentTime() > last) return nullptr;
    auto dialog = std::make_shared<DialogBuilder>(DialogType::Ok);
    dialog->SetText(kClockText, true);
    dialog->AddTextArg(ClockText(last), false);
    return dialog->Show();
}

}  // namespace LocalApplication
