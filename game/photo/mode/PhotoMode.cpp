/*
 * Runs photo mode as an overlay on the garden scene, with a state machine deciding what is being
 * photographed. Create hides the scene's UI, builds the states and then the buttons that switch
 * between them; Update steps the current state and reads the back key. Close puts the scene's UI,
 * the field marks and the camera control back, and both OnDisable and OnDestroy lead to it, so
 * leaving the mode is just destroying the object.
 */
#include "game/photo/mode/PhotoMode.h"

#include <utility>

#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "game/core/CameraUtil.h"
#include "game/core/SoundId.h"
#include "game/core/SoundManager.h"
#include "game/core/UtilScene.h"
#include "game/core/input/GameInput.h"
#include "game/data/save/SaveDataManager.h"
#include "game/garden/services/CreatureServices.h"
#include "game/garden/stage/CameraController.h"
#include "game/garden/stage/HedgehogScene.h"
#include "game/menu/dialogs/AppUtilTutorial.h"
#include "game/menu/dialogs/TutorialIds.h"
#include "game/ui/SafeAreaResize.h"
#include "game/ui/UtilSafeArea.h"
#include "game/ui/builders/ButtonBuilder.h"
#include "game/ui/builders/ImageBuilder.h"
#include "game/ui/builders/TogglemenuBuilder.h"
#include "game/ui/builders/UIBuilder.h"
#include "game/ui/windows/PanelBuilder.h"
#include "game/ui/windows/UIUtilCoordinate.h"
#include "game/ui/windows/UIUtilObject.h"

namespace LocalApplication {
namespace {

constexpr float kToggleStep = 80.0f;
constexpr float kToggleOffsetExpanded = 280.0f;
constexpr float kToggleOffset = 160.0f;

engine::RectTransform* RectOf(engine::GameObject* go) {
    return go ? dynamic_cast<engine::RectTransform*>(go->transform()) : nullptr;
}

}  // namespace

// ---- opening ----------------------------------------------------------------

void PhotoMode::Create() {
    if (auto* scene = Util::GetMain<HedgehogScene>()) scene->SetUiActive(false);
    // Made before the states, whose exit actions use it; Close also takes its presence as the sign
    // that Create has run.
    releasePool_ = std::make_unique<ObjectDestruction>();
    SaveDataManager* save = SaveDataManager::Instance();
    if (!save->IsProgressFlag(CameraTutorialFlag)) {
        AppUtil::ShowTutorialDialogsAsync(TutorialIds::CameraTutorial(), CameraTutorialFlag).Forget();
    }
    // Has to come before CreateModeToggles, which copies the state pointers and makes a third
    // toggle only if allStageState_ is set.
    CreateStates();

    // The overlay fills the default UI root and stands above the scene's own
    // UI but below windows opened later.
    parent_ = UIUtil::CreateEmpty("PhotoMode", UIBuilder::defaultParent());
    if (engine::RectTransform* rt = RectOf(parent_.get())) {
        rt->SetAnchorMin({0.0f, 0.0f});
        rt->SetAnchorMax({1.0f, 1.0f});
        rt->SetSizeDelta({0.0f, 0.0f});
        rt->SetAnchoredPosition({0.0f, 0.0f});
        rt->SetSiblingIndex(1);
    }
    CreateBackButton();
    CreateModeToggles();
    HideEmptyMarks();
}

void PhotoMode::CreateStates() {
    charSelectState_ = std::make_shared<State>([this] { EnterCharaSelect(); }, nullptr, [this] { ExitCharaSelect(); });
    // This state gets no toggle of its own; the back button and the back key leave it through
    // states_->Back().
    charPhotoState_ = std::make_shared<State>([this] { EnterCharaPhoto(); }, [this] { UpdateCharaPhoto(); },
                                              [this] { ExitCharaPhoto(); });
    oneScreenState_ = std::make_shared<State>([this] { EnterScreen(false); }, [this] { UpdateScreen(); },
                                              [this] { releasePool_->Destroy(); });
    if (SaveDataManager::Instance()->IsProgressFlag(ExpandGardenFlag)) {
        allStageState_ = std::make_shared<State>([this] { EnterScreen(true); }, [this] { UpdateScreen(); },
                                                 [this] { releasePool_->Destroy(); });
    }
    states_ = std::make_unique<StateManager<State>>(charSelectState_);
}

void PhotoMode::CreateBackButton() {
    ButtonBuilder back;
    back.SetImage(kBackSprite);
    back.SetSizeBySprite();
    back.SetPivot(0.0f, 0.0f);
    back.SetAnchor(0.0f, 0.0f);
    back.SetPosition(10.0f, 10.0f);
    back.SetSound(std::string(SoundId::se04_cancel));
    back.SetAction([self = engine::Ref<PhotoMode>(this)] {
        if (self) self->BackButton();
    });
    back.SetParent(parent_.get());
    back.Show();
}

void PhotoMode::CreateModeToggles() {
    // Without the expanded garden the last entry is null, and count stops the loop before it.
    const std::vector<std::shared_ptr<State>> targets{charSelectState_, oneScreenState_, allStageState_};
    const int count = allStageState_ ? 3 : 2;
    const float x0 = allStageState_ ? kToggleOffsetExpanded : kToggleOffset;
    TogglemenuBuilder menu;
    menu.SetSizeByParent();
    for (int i = 0; i < count; ++i) {
        auto image = std::make_shared<ImageBuilder>(togglePaths[static_cast<std::size_t>(i)], false);
        image->SetSizeBySprite();
        image->SetAnchor(1.0f, 1.0f);
        image->SetPivot(0.0f, 1.0f);
        // Steps of 80 units, measured from the right edge: -160 and -80 for two toggles, -280,
        // -200 and -120 for three.
        image->SetPosition(kToggleStep * static_cast<float>(i) - x0, -10.0f);
        if (i > 0) image->SetColor(engine::Color::grey());
        std::shared_ptr<State> state = targets[static_cast<std::size_t>(i)];
        // The menu's own first switch-on passes no toggle: nothing changes.
        menu.AppendToggle(image, [self = engine::Ref<PhotoMode>(this), state](bool on, engine::Toggle* toggle) {
            if (!toggle || !self) return;
            if (auto* tinted = toggle->gameObject()->GetComponent<engine::Image>()) {
                tinted->SetColor(on ? engine::Color::white() : engine::Color::grey());
            }
            // The toggle going off only turns grey; the change of state belongs to the one going
            // on.
            if (on) self->states_->Change(state);
        });
    }
    menu.SetSound(std::string(SoundId::se01_sentaku));
    menu.SetParent(parent_.get());
    engine::GameObject* made = menu.Show(0);
    modeToggles_.clear();
    if (made) {
        for (engine::Toggle* toggle : made->GetComponentsInChildren<engine::Toggle>(true)) modeToggles_.push_back(toggle);
    }
}

// Only fields whose mark is turned off here are remembered, so Close turns on those and no others.
// The owning object is stored beside the raw interface pointer because the pointer alone can't
// show that the field is gone.
void PhotoMode::HideEmptyMarks() {
    SaveDataManager* save = SaveDataManager::Instance();
    for (engine::GameObject* holder : engine::GameObject::FindGameObjectsWithTag("Field")) {
        for (IField* field : holder->GetComponentsInChildren<IField>(true)) {
            if (!save->IsEmptyField(field->fieldId())) continue;
            field->CheckEmptyMark(false);
            auto* component = dynamic_cast<engine::Component*>(field);
            fields_.emplace_back(component ? component->gameObject() : nullptr, field);
        }
    }
}

// ---- every frame --------------------------------------------------------------

void PhotoMode::Update() {
    if (!states_) return;
    // The state stands still during a shot, but the back key is still read.
    if (!isShoting_) states_->Update();
    if (GameInput::IsDown("Cancel", false)) OnBackKey();
}

PhotoMode::Mode PhotoMode::mode() const {
    if (!states_) return Mode::None;
    const auto& current = states_->current();
    // allStageState_ may be null as well, so without this check a null current state would compare
    // equal to it and be reported as AllStage.
    if (!current) return Mode::None;
    if (current == charSelectState_) return Mode::CharaSelect;
    if (current == charPhotoState_) return Mode::CharaPhoto;
    if (current == oneScreenState_) return Mode::OneScreen;
    if (current == allStageState_) return Mode::AllStage;
    return Mode::None;
}

// Steps back from the creature photo, and from the other states leaves the mode. Destroying the
// object brings Close through OnDisable or OnDestroy.
void PhotoMode::BackButton() {
    if (states_ && states_->current() == charPhotoState_) {
        states_->Back();
        return;
    }
    engine::Object::Destroy(gameObject());
}

// One press does one thing, in this order: a set backAction_, then the newest panel, then a step
// back from the creature photo, then leaving the mode. The first two also work during a shot; the
// last two do not.
void PhotoMode::OnBackKey() {
    SoundManager::Instance()->PlaySe(SoundId::se04_cancel);
    if (backAction_) {
        // The action may set a new one: run a copy.
        const std::function<void()> action = backAction_;
        action();
        return;
    }
    if (engine::GameObject* panel = PanelBuilder::NewestPanel()) {
        engine::Object::Destroy(panel);
        return;
    }
    if (isShoting_) return;
    if (states_ && states_->current() == charPhotoState_) {
        states_->Back();
        return;
    }
    engine::Object::Destroy(gameObject());
}

// ---- closing ------------------------------------------------------------------

void PhotoMode::OnDisable() { Close(); }

void PhotoMode::OnDestroy() {
    // OnDisable may have closed the mode already; closed_ then makes this call return at once.
    Close();
    Singleton<PhotoMode>::OnDestroy();
}

void PhotoMode::Close() {
    if (closed_ || !releasePool_) return;
    // Set before the teardown, so a call that comes back in while objects are being destroyed
    // returns at once.
    closed_ = true;
    releasePool_->DestroyAll();
    if (auto* scene = Util::GetMain<HedgehogScene>()) scene->SetUiActive(true);
    if (parent_) engine::Object::Destroy(parent_.get());
    parent_ = nullptr;
    for (auto& [object, field] : fields_) {
        if (object) field->CheckEmptyMark(true);
    }
    fields_.clear();
    // Zoom and camera control come back whichever state was open at the end.
    if (auto* cc = CameraUtil::GetCameraComponent<CameraController>()) {
        cc->SetCanZoom(true);
        cc->SetEnabled(true);
    }
}

// ---- coordinates --------------------------------------------------------------

engine::Vector2 PhotoMode::CanvasPosition(engine::Vector3 world) { return UIUtil::WorldPos2ScreenPos(world); }

// The safe area's shift with its sign turned: a local position of (0, -30) gives (0, 30), and
// adding that cancels the shift. Zero when there is no safe area.
engine::Vector2 PhotoMode::SafeAreaOffset() const {
    SafeAreaResize* safeArea = Util::GetSafeArea();
    if (!safeArea) return {};
    const engine::Vector3 p = safeArea->transform()->localPosition();
    return {-p.x, -p.y};
}

}  // namespace LocalApplication
