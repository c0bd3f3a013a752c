// The creature's action menu: a frame above it with the four modes, care or
// the survey, and the picture book, plus the timer of the flower that blooms
// next. It follows a wanderer and closes at the next touch elsewhere.
#include <algorithm>
#include <optional>
#include <string>

#include "engine/async/Delay.h"
#include "engine/async/DestroyCancellation.h"
#include "engine/async/FrameWaits.h"
#include "engine/async/ObjectWaits.h"
#include "engine/async/CancellationTokenSource.h"
#include "engine/async/OperationCanceledException.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderDevice.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Unmask.h"
#include "game/core/CameraUtil.h"
#include "game/core/ResourceManager.h"
#include "game/core/UtilScene.h"
#include "game/core/input/GameInput.h"
#include "game/creatures/CharaOperate.h"
#include "game/creatures/Cutting.h"
#include "game/creatures/FavoriteSpace.h"
#include "game/creatures/Holding.h"
#include "game/creatures/NormalChara.h"
#include "game/creatures/PlanterField.h"
#include "game/creatures/Skinship.h"
#include "game/creatures/Watering.h"
#include "game/creatures/flowers/FlowerTimer.h"
#include "game/creatures/hooks/CareHooks.h"
#include "game/creatures/walk/CharaMover.h"
#include "game/data/master/HedgehogOds.h"
#include "game/data/save/SaveDataManager.h"
#include "game/garden/services/PhotoServices.h"
#include "game/garden/stage/HedgehogScene.h"
#include "game/menu/dialogs/AppUtilArrow.h"
#include "game/menu/dialogs/AppUtilTutorial.h"
#include "game/ui/SafeAreaResize.h"
#include "game/ui/UtilSafeArea.h"
#include "game/ui/builders/ButtonBuilder.h"
#include "game/ui/builders/ImageBuilder.h"
#include "game/ui/windows/DialogBuilder.h"
#include "game/ui/windows/UIUtilCoordinate.h"
#include "game/ui/windows/UIUtilObject.h"

namespace LocalApplication {
namespace {

// An object with this tag closes the open menu, see WatchMenuAsync.
constexpr const char* kPanelTag = "UiPanel";
// The sprite does more than decorate: its size becomes the panel's size, and its width limits how
// far the menu may shift sideways.
constexpr const char* kFrameSprite = "frame_1";
constexpr const char* kHelpSprite = "icon_help";
// BuildMenuButtons gives this name to the button and OpenMenu looks it up again for the tutorial
// light, so both have to use the same constant.
constexpr const char* kCutButtonName = "CutButton";
constexpr const char* kTimerTemplate = "FlowerTimer";
constexpr const char* kGiftBookText = "プレゼントで受けとった\nぽめりんは\nずかんにとうろくされません";
// Canvas units above the creature (below it when flipped), at the garden's
// home zoom; they grow as the camera zooms in.
constexpr float kMenuRise = 120.0f;
// The drop is the larger of the two because the panel's pivot is its bottom edge: below the
// creature, the frame's own height reaches back up towards it.
constexpr float kMenuDrop = 210.0f;
constexpr float kHomeOrthoSize = 22.5f;
// Fractions of the panel's height at which the row of buttons is anchored.
constexpr float kRowY = 0.6f, kFlippedRowY = 0.4f;
constexpr engine::Vector2 kTimerPos{55.0f, -210.0f}, kFlippedTimerPos{55.0f, 120.0f};
// This is both the length of the button table and the divisor that spreads the buttons across the
// panel, so it must change together with the table.
constexpr int kButtonCount = 6;
constexpr int kNoHelp = -1;
constexpr float kSpotlightMargin = 20.0f;
constexpr float kArrowRise = 50.0f;

// The lower bounds are inclusive and the upper ones exclusive: 0 counts as visible, 1 does not.
// The depth in z is not looked at.
bool InView(engine::Vector3 viewport) {
    return viewport.x >= 0.0f && viewport.x < 1.0f && viewport.y >= 0.0f && viewport.y < 1.0f;
}

// MenuPosRange divides by this value, so a missing canvas and a zero scale both give 1.
float CanvasScaleX() {
    engine::GameObject* canvas = Util::GetMainCanvasObject(false);
    const float x = canvas ? canvas->transform()->localScale().x : 1.0f;
    return x == 0.0f ? 1.0f : x;
}

float FrameWidth() {
    const auto sprite = ResourceManager::GetSprite(kFrameSprite);
    return sprite ? sprite->rect().width : 0.0f;
}

engine::Vector2 FrameSize() {
    const auto sprite = ResourceManager::GetSprite(kFrameSprite);
    return sprite ? engine::Vector2(sprite->rect().width, sprite->rect().height) : engine::Vector2::zero();
}

// Half the free width beside the frame, in canvas units.
float MenuPosRange() {
    // A screen 1080 wide at canvas scale 1 with a frame 600 wide leaves (1080 - 600) / 2 = 240 to
    // either side of the centre. A frame wider than the screen makes the result negative, which
    // callers must raise to zero before clamping.
    const float width = static_cast<float>(engine::RenderDevice::screenWidth()) / CanvasScaleX();
    return (width - FrameWidth()) * 0.5f;
}

bool IsFreeChara(const NormalChara& chara) {
    // The hook may be unset, and then no creature counts as free. The hashes are compared by
    // value, since two pointers may hold equal keys.
    const auto free = SaveDataManager::freeChara ? SaveDataManager::freeChara() : nullptr;
    return free && chara.charaHash() && *free == *chara.charaHash();
}

struct MenuButton {
    const char* sprite;
    const char* name;
    // A disabled button is still shown in its place, but without an action or a help sign.
    bool enabled;
    // Progress flag that hides the help sign once it is set, or kNoHelp for a button that never
    // has one.
    int helpFlag;
    // Pivot of the help sign, which is anchored to the button's top right corner; a smaller y
    // lifts the sign higher.
    engine::Vector2 helpPivot;
    std::function<void()> action;
    // Gray is a tint and nothing more: the button still takes taps if it is enabled.
    bool gray = false;
};

}  // namespace

void NormalChara::OpenMenu() {
    engine::Camera* camera = CameraUtil::GetMainCamera();
    // A creature outside the view gets no menu; WatchMenuAsync applies the same test and would
    // close it again.
    if (!camera || !InView(camera->WorldToViewportPoint(transform()->position()))) return;
    // The collider stays off while the menu is up, so the short touch handler ignores the
    // creature. WatchMenuAsync turns it on again when it closes the menu, and PrepareForOperation
    // does so when a mode starts.
    SetColliderEnabled(false);

    const float range = MenuPosRange();
    engine::Vector2 pos = UIUtil::WorldPos2ScreenPos(transform()->position());
    // Both bounds are raised to zero because std::clamp needs the low one not to exceed the high
    // one. With a range of 240 an x of 300 becomes 240; with a frame wider than the screen the
    // menu sits in the middle.
    pos.x = std::clamp(pos.x, -std::max(0.0f, range), std::max(0.0f, range));
    // The menu flips below the creature just for planters in the upper half of the screen, where y
    // is above the centre.
    const bool flipped = pos.y > 0.0f && dynamic_cast<PlanterField*>(fieldBase()) != nullptr;
    const float zoom = camera->orthographicSize() / kHomeOrthoSize;
    // At an orthographic size of 22.5 the zoom is 1 and the rise 120. At 11.25 the zoom is 0.5, so
    // the rise becomes 240 and the drop 420, in step with the larger creature.
    pos.y += flipped ? -kMenuDrop / zoom : kMenuRise / zoom;

    engine::GameObject* panel = UIUtil::CreateEmpty("CharaMenu", nullptr);
    if (!panel) return;
    auto* rect = dynamic_cast<engine::RectTransform*>(panel->transform());
    if (rect) {
        // Centre anchors make the anchored position count from the middle of the parent, which is
        // what the symmetric clamp above assumes.
        rect->SetAnchorMin({0.5f, 0.5f});
        rect->SetAnchorMax({0.5f, 0.5f});
        rect->SetPivot({0.5f, 0.0f});
        rect->SetSizeDelta(FrameSize());
        rect->SetAnchoredPosition(pos);
    }
    // This field names the current menu. The watcher and the reopening timer compare their own
    // panel with it, so tasks left over from an earlier menu do nothing to a newer one.
    menuPanel_ = panel;
    const engine::Ref<engine::GameObject> panelRef(panel);

    if (!fieldBase()) {
        // A wanderer keeps walking; the menu goes with it.
        const engine::Ref<NormalChara> self(this);
        // The references come in as parameters because a coroutine keeps its parameters in its own
        // frame. Captures would live in the lambda object, which is gone as soon as this block
        // ends.
        auto follow = [](engine::Ref<NormalChara> chara, engine::Ref<engine::GameObject> menu) -> engine::Task<void> {
            engine::Vector3 seen = chara ? chara->transform()->localPosition() : engine::Vector3::zero();
            while (chara && menu) {
                co_await engine::NextFrame(engine::FramePhase::PreLateUpdate);
                // Either object may have been destroyed during the wait, so both are tested again
                // before use.
                if (!chara || !menu) break;
                const engine::Vector3 now = chara->transform()->localPosition();
                // While the creature stands still the menu keeps its place and the screen position
                // is not worked out again.
                if (now == seen) continue;
                seen = now;
                engine::Camera* cam = CameraUtil::GetMainCamera();
                if (!cam) continue;
                const float r = std::max(0.0f, MenuPosRange());
                engine::Vector2 at = UIUtil::WorldPos2ScreenPos(chara->transform()->position());
                at.x = std::clamp(at.x, -r, r);
                // There is no flipped case here: flipping needs a planter, and a wanderer has no
                // field at all.
                at.y += kMenuRise / (cam->orthographicSize() / kHomeOrthoSize);
                if (auto* menuRect = dynamic_cast<engine::RectTransform*>(menu->transform())) {
                    menuRect->SetAnchoredPosition(at);
                }
            }
        };
        follow(self, panelRef).Forget();
    }

    auto frame = std::make_shared<ImageBuilder>(kFrameSprite, false);
    frame->SetName("Frame");
    frame->SetParent(panel);
    frame->SetSizeByParent();
    // A made image keeps its template's local place, which under the panel's
    // bottom pivot would sink it half a panel; it covers the panel exactly.
    frame->SetPosition(0.0f, 0.0f);
    // The buttons are children of the panel and not of the frame, so the turned frame leaves them
    // upright.
    if (flipped) frame->SetRotation(180.0f);
    frame->NonRaycastTarget(true);
    frame->Show();

    // The scene's own interface stays hidden as long as the menu is up. Whatever closes the menu
    // has to decide whether it comes back.
    if (HedgehogScene* scene = Util::GetMain<HedgehogScene>()) scene->SetUiActive(false);
    WatchMenuAsync(panelRef).Forget();
    BuildMenuButtons(panel, flipped);

    // The timer of the flower that blooms next; the menu opens again then.
    CharaFlower* next = nullptr;
    for (const auto& flower : flowers) {
        // Flowers without a growth state and those with a negative time are passed over. Of times
        // -5, 40 and 30 the last wins, and on a tie the earlier flower in the list stays.
        if (!flower || flower->growthState() == FlowerState::None) continue;
        if (flower->time() < engine::TimeSpan::Zero()) continue;
        if (!next || flower->time() < next->time()) next = flower.get();
    }
    if (next) {
        if (engine::GameObject* timer = Util::Instantiate(kTimerTemplate, panel->transform())) {
            if (auto* timerRect = dynamic_cast<engine::RectTransform*>(timer->transform())) {
                timerRect->SetAnchoredPosition(flipped ? kFlippedTimerPos : kTimerPos);
            }
            if (auto* flowerTimer = timer->GetComponent<FlowerTimer>()) flowerTimer->SetFlower(next);
        }
        // Reopening builds the menu from scratch, so the buttons and the next timer reflect the
        // flowers as they are by then. The references are parameters for the same reason as in the
        // follower above.
        auto reopen = [](engine::Ref<NormalChara> chara, engine::Ref<engine::GameObject> menu, double seconds,
                         engine::CancellationToken token) -> engine::Task<void> {
            co_await engine::Delay(seconds, engine::DelayType::Scaled, engine::FramePhase::Update, token);
            // The menu may have been closed or replaced during the wait; a panel that is no longer
            // the current one is left alone.
            if (!chara || !menu || chara->menuPanel_ != menu) co_return;
            chara->menuPanel_ = nullptr;
            engine::Object::Destroy(menu.get());
            chara->OpenMenu();
        };
        HedgehogScene* scene = Util::GetMain<HedgehogScene>();
        // The delay is tied to the scene when there is one. The creature may go earlier, which the
        // test after the delay covers.
        const engine::CancellationToken token =
            scene ? engine::GetCancellationTokenOnDestroy(scene) : engine::GetCancellationTokenOnDestroy(this);
        reopen(engine::Ref<NormalChara>(this), panelRef, next->time().TotalSeconds(), token).Forget();
    }

    // The opening tutorial lights the cut button up and points at it.
    if (AppUtil::IsFinishedTutorial()) return;
    auto* spotlight = engine::Object::FindObjectOfType<engine::Unmask>();
    engine::Transform* cut = panel->transform()->Find(kCutButtonName);
    auto* cutRect = cut ? dynamic_cast<engine::RectTransform*>(cut) : nullptr;
    // Without a spotlight or a cut button the menu still works, just without the hint.
    if (!spotlight || !cutRect) return;
    engine::RectTransform* hole = spotlight->rectTransform();
    const engine::Vector2 size = cutRect->rect().size();
    const engine::Vector3 scale = cutRect->lossyScale();
    const engine::Vector2 pivot = cutRect->pivot();
    // The transform's position is its pivot, so it is moved to the middle of the button. The cut
    // button has index 2 and thus the pivot (0.5, 0): x stays, and a height of 100 at scale 1
    // moves y up by 50.
    engine::Vector3 centre = cutRect->position();
    centre.x += size.x * (0.5f - pivot.x) * scale.x;
    centre.y += size.y * (0.5f - pivot.y) * scale.y;
    centre.z = 0.0f;
    if (hole) {
        // The margin is the total per axis, so the light reaches 10 units past the button on each
        // side.
        hole->SetSizeDelta(size + engine::Vector2(kSpotlightMargin, kSpotlightMargin));
        hole->SetPosition(centre);
    }
    engine::Transform* holeParent = hole ? hole->parent() : nullptr;
    engine::Transform* container = holeParent ? holeParent->parent() : nullptr;
    if (container) container->SetSiblingIndex(panel->transform()->GetSiblingIndex());
    // An arrow from an earlier step is removed first, so that two never point at once.
    if (engine::GameObject* old = engine::GameObject::FindWithTag(AppUtil::kTutorialTag)) engine::Object::Destroy(old);
    engine::Vector2 arrowAt(centre.x, centre.y);
    if (SafeAreaResize* safeArea = Util::GetSafeArea()) {
        const engine::Vector3 s = safeArea->transform()->lossyScale();
        if (s.x != 0.0f && s.y != 0.0f) {
            // The world position is divided by the safe area's scale and counted from its lower
            // left corner. A centre x of 3 at scale 0.01 with an xMin of 20 gives 300 - 20 = 280.
            // The y also gets the rise, to put the arrow above the button's centre.
            arrowAt = {centre.x / s.x - safeArea->safeArea.xMin(), centre.y / s.y - safeArea->safeArea.yMin() + kArrowRise};
        }
    }
    engine::GameObject* arrow = AppUtil::CreateTutorialArrow(arrowAt, 0.0f, engine::Vector2::zero(), nullptr);
    // The light and the arrow go with the menu.
    auto cleanup = [](engine::Ref<engine::GameObject> menu, engine::Ref<engine::GameObject> light,
                      engine::Ref<engine::GameObject> pointer) -> engine::Task<void> {
        // Waiting for the panel itself covers every way of closing it, whether by a button, the
        // watcher or the reopening timer.
        if (menu) co_await engine::WaitUntilDestroy(menu.get());
        if (light) engine::Object::Destroy(light.get());
        if (pointer) engine::Object::Destroy(pointer.get());
    };
    // The container two levels above the hole is handed over, so the whole spotlight goes and not
    // just its opening.
    cleanup(panelRef, engine::Ref<engine::GameObject>(container ? container->gameObject() : nullptr),
            engine::Ref<engine::GameObject>(arrow))
        .Forget();
}

// Carrying and watering pass true and switch the mover off altogether; cutting and stroking stop
// the current walk but leave the mover enabled.
void NormalChara::PrepareForOperation(bool stopWalker) {
    ChangeWait();
    SetColliderEnabled(true);
    if (mover) {
        mover->Stop(true);
        if (stopWalker) mover->SetEnabled(false);
    }
}

void NormalChara::BuildMenuButtons(engine::GameObject* panel, bool flipped) {
    SaveDataManager& save = *SaveDataManager::Instance();
    const bool tutorialDone = AppUtil::IsFinishedTutorial();
    const bool free = IsFreeChara(*this);
    const bool care = dynamic_cast<FavoriteSpace*>(fieldBase()) != nullptr || HedgehogScene::baseScene() == "Room";
    const bool own = isMyHedgehog();
    const engine::Ref<NormalChara> self(this);
    // This wraps an action so that it runs just while the creature exists. It does not close the
    // menu: actions that should do so call dropPanel themselves, and the care and book actions
    // leave the panel up.
    auto closeWith = [self](std::function<void(NormalChara&)> body) {
        return [self, body = std::move(body)] {
            if (!self) return;
            body(*self);
        };
    };
    // The field is cleared before the panel is destroyed. The watcher then no longer sees its
    // panel as the current one and ends without bringing the scene's interface back, which keeps
    // it hidden for the mode that starts.
    auto dropPanel = [](NormalChara& chara) {
        if (engine::GameObject* menu = chara.menuPanel_.get()) {
            chara.menuPanel_ = nullptr;
            engine::Object::Destroy(menu);
        }
    };

    // The order of the entries is the order on screen from left to right.
    const MenuButton buttons[kButtonCount] = {
        {"chara_pinch", "CarryButton", tutorialDone, Holding::TutorialFlag, {1.0f, 0.8f},
         closeWith([dropPanel](NormalChara& c) {
             c.PrepareForOperation(true);
             Holding::Create(&c, nullptr);
             dropPanel(c);
         })},
        {"chara_watering", "WaterButton", tutorialDone && !free, Watering::TutorialFlag, {1.0f, 0.8f},
         closeWith([dropPanel](NormalChara& c) {
             c.PrepareForOperation(true);
             Watering::Create(&c, nullptr);
             dropPanel(c);
         })},
        {"chara_cut", kCutButtonName, AnyFlower(), kNoHelp, {1.0f, 0.8f},
         closeWith([dropPanel](NormalChara& c) {
             dropPanel(c);
             c.PrepareForOperation(false);
             Cutting::Create(&c, nullptr);
         })},
        {"chara_stroke", "StrokeButton", tutorialDone, Skinship::TutorialFlag, {1.0f, 0.8f},
         closeWith([dropPanel](NormalChara& c) {
             c.PrepareForOperation(false);
             Skinship::Create(&c, nullptr);
             dropPanel(c);
         })},
        care ? MenuButton{"chara_oteire", "CareButton", true, SaveDataManager::ProgressId::CareTutorial, {1.0f, 0.8f},
                          closeWith([](NormalChara& c) { CareHooks::openCare(c.charaHash()); })}
             : MenuButton{"chara_flower", "SurveyButton", tutorialDone && !free,
                          SaveDataManager::ProgressId::SurveyTutorial, {1.0f, 0.5f},
                          closeWith([dropPanel](NormalChara& c) {
                              // The watcher does not restore the interface once the panel is
                              // dropped, so this action has to do it.
                              if (HedgehogScene* scene = Util::GetMain<HedgehogScene>()) scene->SetUiActive(true);
                              dropPanel(c);
                              c.CreateDetail();
                          })},
        own ? MenuButton{"chara_illust", "BookButton", tutorialDone, kNoHelp, {1.0f, 0.8f},
                         closeWith([](NormalChara& c) { CareHooks::openIllustrationEntry(c.odsData); })}
            : MenuButton{"chara_illust", "BookButton", tutorialDone, kNoHelp, {1.0f, 0.8f},
                         [] {
                             // A creature that is not the player's own has a gray button that
                             // stays enabled: the tap explains why there is no book entry.
                             auto dialog = std::make_shared<DialogBuilder>(DialogType::Ok);
                             dialog->SetText(kGiftBookText, true);
                             dialog->SetOnDestroy([] {
                                 if (HedgehogScene* scene = Util::GetMain<HedgehogScene>()) scene->SetUiActive(true);
                             });
                             dialog->Show();
                         },
                         true},
    };

    // Laid out from the last to the first, alternately above and below the row.
    for (int i = kButtonCount - 1; i >= 0; --i) {
        const MenuButton& entry = buttons[i];
        auto button = std::make_shared<ButtonBuilder>();
        button->SetName(entry.name);
        button->SetImage(entry.sprite);
        button->SetSizeBySprite();
        button->SetParent(panel);
        // The width is cut into six equal cells with a button in the middle of each: index 0 sits
        // at 0.5 / 6, about 0.08, and index 5 at 5.5 / 6, about 0.92.
        button->SetAnchor((static_cast<float>(i) + 0.5f) / kButtonCount, flipped ? kFlippedRowY : kRowY);
        // An even index rests its bottom edge on the row and so stands above it; an odd one hangs
        // from its top edge.
        button->SetPivot(0.5f, i % 2 == 0 ? 0.0f : 1.0f);
        button->SetPosition(0.0f, 0.0f);
        if (entry.gray) button->SetColor(engine::Color(0.5f, 0.5f, 0.5f, 1.0f));
        if (entry.enabled) {
            button->SetAction(entry.action);
        } else {
            button->DisInteractable();
        }
        engine::GameObject* shown = button->Show();
        // The test for kNoHelp comes before the save is asked, so -1 is never looked up as a
        // progress flag.
        if (!shown || !entry.enabled || entry.helpFlag == kNoHelp || save.IsProgressFlag(entry.helpFlag)) continue;
        auto help = std::make_shared<ImageBuilder>(kHelpSprite, false);
        help->SetName("HelpSign");
        help->SetParent(shown);
        help->SetAnchor(1.0f, 1.0f);
        help->SetPivot(entry.helpPivot);
        help->SetSizeBySprite();
        help->NonRaycastTarget(true);
        help->Show();
    }
}

engine::Task<void> NormalChara::WatchMenuAsync(engine::Ref<engine::GameObject> panel) {
    engine::Camera* camera = CameraUtil::GetMainCamera();
    // The size at opening is kept for comparison: any later change counts as zooming, because the
    // menu's distance was worked out for this size.
    const float openSize = camera ? camera->orthographicSize() : 0.0f;
    // Ends with the panel or the creature, whichever goes first.
    const engine::CancellationTokenSource linked = engine::CancellationTokenSource::CreateLinkedTokenSource(
        engine::GetCancellationTokenOnDestroy(panel.get()), engine::GetCancellationTokenOnDestroy(this));
    const engine::CancellationToken token = linked.Token();
    // The tap that opened the menu is still under way in the first frame.
    co_await engine::DelayFrame(2, engine::FramePhase::Update, token);
    // A button that dropped the panel has cleared menuPanel_, so the loop ends without the
    // restoring steps below; those belong to a close that no button asked for.
    while (panel && menuPanel_ == panel) {
        engine::Camera* cam = CameraUtil::GetMainCamera();
        const bool zoomed = cam && cam->orthographicSize() != openSize;
        const bool outOfView = !cam || !InView(cam->WorldToViewportPoint(transform()->position()));
        if (GameInput::IsButton(true) || engine::GameObject::FindWithTag(kPanelTag) || PhotoServices::isPhotoModeOpen() ||
            outOfView || zoomed) {
            // A running mode keeps the scene's interface hidden, so it is restored just when no
            // mode is active.
            if (!CharaOperate::operating()) {
                if (HedgehogScene* scene = Util::GetMain<HedgehogScene>()) scene->SetUiActive(true);
            }
            // Clearing the field first means no other task can take the dying panel for the
            // current menu.
            menuPanel_ = nullptr;
            engine::Object::Destroy(panel.get());
            SetColliderEnabled(true);
            co_return;
        }
        co_await engine::NextFrame(engine::FramePhase::Update, token);
    }
}

}  // namespace LocalApplication
