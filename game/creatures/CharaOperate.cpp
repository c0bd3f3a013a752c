/*
 * Runs one operation mode at a time, from the set-up of its screen to its ending. Start stores the
 * mode in operating_ and calls Begin, which locks the camera, builds the icon, back button and
 * guides, and launches two flows: a frame loop that moves the icon and pans the camera, and a
 * watch on the garden scene. The back button, the scene's destruction or a following Start lead
 * through FinishOperate to Finish and FinishBase, which undo the set-up. Both flows share the
 * token of cancelSource_, so ending the mode also stops them.
 */
#include "game/creatures/CharaOperate.h"

#include <algorithm>
#include <cassert>

#include "engine/async/FrameWaits.h"
#include "engine/async/ObjectWaits.h"
#include "engine/async/OperationCanceledException.h"
#include "engine/async/WaitUntil.h"
#include "engine/core/GameObject.h"
#include "engine/render/RenderDevice.h"
#include "engine/ui/TextAnchor.h"
#include "game/core/CameraUtil.h"
#include "game/core/Settings.h"
#include "game/core/SoundId.h"
#include "game/core/UtilScene.h"
#include "game/core/input/GameInput.h"
#include "game/creatures/Holding.h"
#include "game/creatures/NormalChara.h"
#include "game/data/save/SaveDataManager.h"
#include "game/garden/services/CreatureServices.h"
#include "game/garden/stage/CameraController.h"
#include "game/garden/stage/HedgehogScene.h"
#include "game/menu/dialogs/AppUtilTutorial.h"
#include "game/ui/SafeAreaResize.h"
#include "game/ui/UtilSafeArea.h"
#include "game/ui/builders/ButtonBuilder.h"
#include "game/ui/builders/ImageBuilder.h"
#include "game/ui/windows/UIUtilCoordinate.h"

namespace LocalApplication {
namespace {

// While an object with this tag exists, the finger neither pans the camera nor moves the icon.
constexpr const char* kPanelTag = "UiPanel";
constexpr const char* kBackSprite = "back_button";
constexpr float kBackMargin = 5.0f;

engine::Vector2 ScreenSize() {
    return {static_cast<float>(engine::RenderDevice::screenWidth()),
            static_cast<float>(engine::RenderDevice::screenHeight())};
}

engine::GameObject* GuideImage(const char* sprite, engine::TextAnchor origin) {
    auto image = std::make_shared<ImageBuilder>(sprite, false);
    image->SetName(sprite);
    image->SetSizeBySprite();
    image->SetOrigin(origin);
    image->NonRaycastTarget(true);
    return image->Show();
}

}  // namespace

CharaOperate::CharaOperate(NormalChara* target, Action callback) : callback_(std::move(callback)) { (void)target; }

CharaOperate::~CharaOperate() = default;

CharaOperate* CharaOperate::Start(std::shared_ptr<CharaOperate> mode, NormalChara* target) {
    // The menu only opens while no mode runs; a second mode is a caller's
    // fault, which release builds survive by ending the first.
    assert(!operating_ && "an operation mode is already running");
    // The old mode has to end before operating_ is overwritten, because its ending switches the
    // camera and the scene's UI back on, and that must not undo what Begin sets up.
    if (operating_) FinishOperate();
    // Begin passes operating_ to the frame loop as its owner, so the mode must be stored first.
    operating_ = std::move(mode);
    operating_->Begin(target);
    return operating_.get();
}

void CharaOperate::Begin(NormalChara* target) {
    releasePool_ = std::make_unique<ObjectDestruction>();

    cc_ = CameraUtil::GetCameraComponent<CameraController>();
    if (cc_) cc_->SetEnabled(false);

    if (std::shared_ptr<engine::Sprite> sprite = operateIcon()) {
        auto image = std::make_shared<ImageBuilder>(sprite, false);
        image->SetName("OperateIcon");
        image->SetSizeBySprite();
        const float size = cc_ ? cc_->size() : 0.0f;
        // The icon shrinks as the camera's view widens: size 7.5 gives scale 2, size 30 gives 0.5.
        // Without a camera the size is 0 and the sprite keeps its own scale.
        if (size > 0.0f) image->SetScale(IconScaleBase / size);
        engine::Vector2 at;
        if (target) at = UIUtil::WorldPos2ScreenPos(target->transform()->position());
        image->SetPosition(at.x, at.y + IconRise);
        image->NonRaycastTarget(true);
        if (engine::GameObject* shown = image->Show()) {
            icon_ = dynamic_cast<engine::RectTransform*>(shown->transform());
            releasePool_->Add(shown);
        }
    }

    scene_ = Util::GetMain<HedgehogScene>();
    if (scene_) scene_->SetUiActive(false, false, true);

    auto back = std::make_shared<ButtonBuilder>();
    back->SetName("OperateBack");
    back->SetImage(kBackSprite);
    back->SetSizeBySprite();
    back->SetSound(std::string(SoundId::se04_cancel));
    back->SetOrigin(engine::TextAnchor::LowerLeft);
    back->SetPosition(kBackMargin, kBackMargin);
    back->SetAction([] { FinishOperate(); });
    backButton_ = back->Show();
    // Whatever is added to the pool disappears together when FinishBase calls DestroyAll.
    releasePool_->Add(backButton_.get());

    if (Settings::Flags()[ScrollGuideSetting]) {
        releasePool_->Add(GuideImage("left", engine::TextAnchor::MiddleLeft));
        releasePool_->Add(GuideImage("right", engine::TextAnchor::MiddleRight));
    }

    cancelSource_.emplace();
    FrameLoop(operating_, cancelSource_->Token()).Forget();
    if (scene_) FinishWhenSceneGoes(scene_, cancelSource_->Token()).Forget();
}

void CharaOperate::FinishOperate() {
    // The mode stays alive until its ending has run, whoever drops it.
    const std::shared_ptr<CharaOperate> keep = operating_;
    if (keep) keep->Finish();
}

void CharaOperate::InstallGardenHooks() {
    CreatureServices::isOperating = [] { return operating() != nullptr; };
    CreatureServices::isHolding = [] { return dynamic_cast<Holding*>(operating()) != nullptr; };
    CreatureServices::finishOperate = [] { FinishOperate(); };
}

void CharaOperate::ResetForTests() {
    // The frame loop holds its own shared pointer to the mode, so it is cancelled as well;
    // clearing operating_ alone would leave that owner waiting.
    if (operating_ && operating_->cancelSource_) operating_->cancelSource_->Cancel();
    operating_.reset();
}

void CharaOperate::SetScene(HedgehogScene* value) { scene_ = value; }

engine::Vector2 CharaOperate::iconPosition() const {
    return icon_ ? icon_->anchoredPosition() : engine::Vector2::zero();
}

void CharaOperate::SetIconPosition(engine::Vector2 position) {
    if (icon_) icon_->SetAnchoredPosition(position);
}

void CharaOperate::SetIconEnabled(bool enabled) {
    if (!icon_) return;
    engine::GameObject* object = icon_->gameObject();
    if (object->activeSelf() != enabled) object->SetActive(enabled);
}

// Turns a screen point into canvas units from the safe area's lower left corner. With a 1000 by
// 2000 screen, an area starting at (0, 100), scale 2 and lowerLimit 0.25, lowest is 500 - 100 =
// 400; the point (300, 350) gives x 300 and y 250, raised to 400, so the result is (150, 200).
engine::Vector2 CharaOperate::IconPositionFor(engine::Vector2 point, float lowerLimit) {
    const engine::Vector2 screen = ScreenSize();
    engine::Rect area(0.0f, 0.0f, screen.x, screen.y);
    engine::Vector3 scale(1.0f, 1.0f, 1.0f);
    if (SafeAreaResize* safeArea = Util::GetSafeArea()) {
        area = safeArea->safeArea;
        scale = safeArea->transform()->lossyScale();
    }
    if (scale.x == 0.0f || scale.y == 0.0f) return engine::Vector2::zero();
    // With lowerLimit 0 this is zero or below when the area starts above the screen's bottom, so
    // the icon can still follow the finger beneath the safe area.
    const float lowest = screen.y * lowerLimit - area.yMin();
    const float x = std::clamp(point.x - area.xMin(), 0.0f, std::max(0.0f, screen.x));
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp
    // requires.
    const float y = std::clamp(point.y - area.yMin(), lowest, std::max(lowest, screen.y));
    return {x / scale.x, y / scale.y};
}

void CharaOperate::CheckIconPosition() { SetIconPosition(IconPositionFor(GameInput::GetPos(0), 0.0f)); }

// Each axis is judged on its own, so a corner pans diagonally: the point (50, 1950) on a 1000 by
// 2000 screen gives fractions 0.05 and 0.975, hence the step (-0.3, 0.25).
engine::Vector2 CharaOperate::ScrollStep(engine::Vector2 point, engine::Vector2 screen) {
    if (screen.x <= 0.0f || screen.y <= 0.0f) return engine::Vector2::zero();
    const float fx = point.x / screen.x;
    const float fy = point.y / screen.y;
    float dx = 0.0f;
    if (fx < ScrollSideBand) dx = -ScrollStepX;
    else if (fx > 1.0f - ScrollSideBand) dx = ScrollStepX;
    float dy = 0.0f;
    if (fy > ScrollTopBand) dy = ScrollStepY;
    else if (fy < ScrollBottomBand) dy = -ScrollStepY;
    return {dx, dy};
}

void CharaOperate::CheckScroll(engine::Vector2 point) {
    const engine::Vector2 step = ScrollStep(point, ScreenSize());
    if (step == engine::Vector2::zero() || !cc_) return;
    cc_->SetCameraPos(cc_->move() + step);
}

void CharaOperate::SetCaressingChara(NormalChara* chara) {
    if (chara) caressingCharas_.insert(chara);
}

void CharaOperate::UnsetCaressingChara(NormalChara* chara) { caressingCharas_.erase(chara); }

void CharaOperate::CheckTutorial(int flagId, std::vector<int> tutorialIds) {
    TutorialFlow(operating_, flagId, std::move(tutorialIds)).Forget();
}

engine::Task<void> CharaOperate::TutorialFlow(std::shared_ptr<CharaOperate> self, int flagId, std::vector<int> ids) {
    // The owner is null when no mode runs, and a flag already set means the dialogs are not shown
    // again.
    if (!self || SaveDataManager::Instance()->IsProgressFlag(flagId)) co_return;
    self->isTutorial_ = true;
    try {
        engine::Task<void> dialogs = AppUtil::ShowTutorialDialogsAsync(std::move(ids), flagId);
        co_await dialogs;
    } catch (...) {
        // A dialog closed by a scene change: the mode goes on without it.
    }
    // Reached after a failed dialog too; otherwise a frame loop waiting for the tutorial's end
    // would wait until the mode is cancelled.
    self->isTutorial_ = false;
}

engine::Task<void> CharaOperate::FrameLoop(std::shared_ptr<CharaOperate> self, engine::CancellationToken token) {
    // Only the token ends this flow; a cancelled wait throws, which Forget
    // swallows.
    co_await engine::NextFrame(engine::FramePhase::Update, token);
    // The frame waited above gives a kind that calls CheckTutorial right after Start time to raise
    // this flag.
    if (self->isTutorial_) {
        auto tutorialOver = [raw = self.get()] { return !raw->isTutorial_; };
        co_await engine::WaitUntil(tutorialOver, engine::FramePhase::Update, token);
    }
    if (engine::GameObject* panel = engine::GameObject::FindWithTag(kPanelTag)) {
        co_await engine::WaitUntilDestroy(panel, token);
    }
    auto fingerDown = [] { return GameInput::IsButton(false); };
    co_await engine::WaitUntil(fingerDown, engine::FramePhase::Update, token);
    // Positions from IconPositionFor count from the lower left, so the anchors change before the
    // first LateStep; until the first touch the icon stays where Begin put it.
    if (self->icon_) {
        // From now on the icon is placed from the lower left corner.
        self->icon_->SetAnchorMin(engine::Vector2::zero());
        self->icon_->SetAnchorMax(engine::Vector2::zero());
    }
    // The first pass follows the touch directly in the Update phase, later ones run in
    // PreLateUpdate.
    while (operating_ == self && !self->finished_) {
        self->LateStep();
        co_await engine::NextFrame(engine::FramePhase::PreLateUpdate, token);
    }
}

void CharaOperate::LateStep() {
    bool show;
    if (GameInput::IsButton(true)) {
        // An open panel freezes the scroll and the icon's position, but a held finger still keeps
        // the icon visible.
        if (!engine::GameObject::FindWithTag(kPanelTag)) {
            CheckScroll(GameInput::GetPos(0));
            CheckIconPosition();
        }
        show = true;
    } else {
        // A stroked creature reacting under a lifted finger hides the icon.
        show = caressingCharas_.empty();
    }
    SetIconEnabled(show);
}

engine::Task<void> CharaOperate::FinishWhenSceneGoes(engine::Ref<HedgehogScene> scene,
                                                     engine::CancellationToken token) {
    engine::GameObject* object = scene ? scene->gameObject() : nullptr;
    if (!object) co_return;
    // FinishOperate ends whichever mode is running, so this wait must be cancelled with its own
    // mode; otherwise it could later end a successor.
    co_await engine::WaitUntilDestroy(object, token);
    FinishOperate();
}

// An override has to reach FinishBase, since that is where operating_ is released and the camera
// and UI return.
void CharaOperate::Finish() { FinishBase(); }

void CharaOperate::FinishBase() {
    if (finished_) return;
    // Set before the callback, so that a FinishOperate called from inside it does not run these
    // steps twice.
    finished_ = true;
    if (callback_) {
        // Moved out so that it runs once and its captures are freed after the call. The mode's
        // screen objects still exist at this point, and operating() still returns this mode.
        Action callback = std::move(callback_);
        callback_ = nullptr;
        callback();
    }
    if (scene_) scene_->SetUiActive(true);
    if (releasePool_) {
        releasePool_->DestroyAll();
        releasePool_.reset();
    }
    // During the opening tutorial the camera stays where the lesson wants it.
    if (cc_ && SaveDataManager::Instantiated() && SaveDataManager::Instance() && AppUtil::IsFinishedTutorial()) {
        cc_->SetEnabled(true);
    }
    if (cancelSource_) {
        cancelSource_->Cancel();
        cancelSource_.reset();
    }
    // The comparison leaves a different mode in place if one has taken over during the ending.
    // This may drop an owner of the object, which is why FinishOperate holds another.
    if (operating_.get() == this) operating_.reset();
}

}  // namespace LocalApplication
