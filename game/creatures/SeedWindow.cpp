/*
 * Opens the seed popup for one field and undoes its effects on the scene when it goes. Open checks
 * CanOpen, switches off the camera and the scene UI, builds the list and starts two tasks that
 * share a WindowState. WatchSeed closes the panel once Field::seedId changes, and WatchClose
 * restores the scene when the panel goes without a seed. Field::currentField names the field being
 * served and also blocks a second window.
 */
#include "game/creatures/SeedWindow.h"

#include <memory>

#include "engine/async/DestroyCancellation.h"
#include "engine/async/FrameWaits.h"
#include "engine/async/ObjectWaits.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/Unmask.h"
#include "game/core/CameraUtil.h"
#include "game/core/PrefabId.h"
#include "game/core/ResourceManager.h"
#include "game/core/SoundId.h"
#include "game/core/SoundManager.h"
#include "game/core/UtilScene.h"
#include "game/creatures/CharaOperate.h"
#include "game/creatures/Field.h"
#include "game/creatures/SeedContent.h"
#include "game/data/master/SeedOds.h"
#include "game/data/save/SaveDataManager.h"
#include "game/garden/garden/GardenScene.h"
#include "game/garden/stage/CameraController.h"
#include "game/garden/stage/HedgehogScene.h"
#include "game/menu/dialogs/AppUtilTutorial.h"
#include "game/ui/builders/ButtonBuilder.h"
#include "game/ui/builders/ToggleBuilder.h"
#include "game/ui/lists/CollectionBuilder.h"
#include "game/ui/windows/PanelBuilder.h"
#include "game/ui/windows/UIUtilPopup.h"

namespace LocalApplication {

namespace {

using SeedPages = CollectionBuilder<SeedContent, const SeedOds*>;

// What the window's two flows share.
struct WindowState {
    engine::Ref<Field> field;
    engine::Ref<engine::GameObject> panel;
    // True if an Unmask existed when the window opened; WatchClose then leaves the camera off.
    bool spotlight = false;
    // The window closed because a seed was picked: the cell brings the
    // scene's UI back once it has sown.
    bool closedBySeed = false;
};

void SetSceneUi(bool active) {
    if (HedgehogScene* scene = Util::GetMain<HedgehogScene>()) scene->SetUiActive(active);
}

void SetCamera(bool enabled) {
    if (auto* camera = CameraUtil::GetCameraComponent<CameraController>()) camera->SetEnabled(enabled);
}

void ForgetField(const Field* field) {
    // Compares first, so a window that closes late cannot clear the field of another one opened
    // since.
    if (Field::currentField.get() == field) Field::currentField = nullptr;
}

// Closes the window as soon as a seed is picked or a drag begins.
engine::Task<void> WatchSeed(std::shared_ptr<WindowState> state) {
    // The wait is tied to the panel, so closing the window by other means ends this loop as well.
    engine::CancellationToken token = engine::GetCancellationTokenOnDestroy(state->panel.get());
    const int opened = Field::seedId;
    while (true) {
        // This phase comes before PostLateUpdate, where the seed cell resets the id after a tap,
        // so even a pick that lasts a single frame is seen.
        co_await engine::Yield(engine::FramePhase::PreLateUpdate, token);
        if (Field::seedId == opened) continue;
        // Must be set before the panel is destroyed, because WatchClose reads it as soon as the
        // panel is gone.
        state->closedBySeed = true;
        ForgetField(state->field.get());
        if (engine::GameObject* panel = state->panel.get()) engine::Object::Destroy(panel);
        co_return;
    }
}

// Brings the scene back when the window goes without a seed.
engine::Task<void> WatchClose(std::shared_ptr<WindowState> state) {
    co_await engine::WaitUntilDestroy(state->panel.get());
    // The id is tested too, for a panel that goes after a seed was picked but before WatchSeed has
    // run. The cell's own task then restores the scene.
    if (state->closedBySeed || Field::seedId >= 0) co_return;
    SetSceneUi(true);
    if (!state->spotlight) SetCamera(true);
    ForgetField(state->field.get());
}

void ShowList(engine::RectTransform* window, std::shared_ptr<SeedPages> pages, const std::vector<const SeedOds*>& seeds) {
    pages->SetData(seeds);
    pages->SetArrowType(0);
    pages->DontDragMove(true);
    pages->SetParent(window);
    pages->SetSize(350.0f, 310.0f);
    pages->SetPosition(0.0f, 30.0f);
    // The size fits one page of 3 × 3 cells: 3 × 100 + 2 × 10 = 320 wide and 3 × 100 + 2 × 5 = 310
    // high. A change to the cell size, the gaps or OnePageCount has to be carried over here.
    pages->SetUiSize(320.0f, 310.0f);
    pages->SetConstraintCount(3);
    pages->SetPadding(30, 0);
    pages->SetUiSpacing(50.0f);
    pages->SetOnePageCount(SeedWindow::OnePageCount);
    pages->SetInnerSize(100.0f, 100.0f);
    pages->SetInnerSpace(10.0f, 5.0f);
    pages->SetHorizontal(true);
    pages->SetInfinity(true);
    pages->DisableBg(true);
    pages->SetArrowOffset(20.0f);
    pages->Show();
}

void ShowEventToggle(engine::RectTransform* window, std::shared_ptr<SeedPages> pages) {
    ToggleBuilder toggle;
    // Starts with the off picture, which matches the unfiltered list that Open shows first.
    toggle.SetImage(SeedWindow::EventOffSprite);
    toggle.SetSizeBySprite();
    toggle.SetAnchor(1.0f, 1.0f);
    toggle.SetPivot(1.0f, 0.0f);
    toggle.SetParent(window);
    // The toggle does not own the list; if the list is gone, a switch changes just the picture.
    const std::weak_ptr<SeedPages> weak = pages;
    toggle.SetAction([weak](bool on, engine::Toggle* t) {
        if (t) {
            if (auto* image = t->gameObject()->GetComponent<engine::Image>()) {
                image->SetSprite(ResourceManager::GetSprite(on ? SeedWindow::EventOnSprite : SeedWindow::EventOffSprite));
            }
        }
        // Passes true for the finished tutorial because Open adds this toggle only in that case.
        // The list is rebuilt from the save, so seeds bought or used up meanwhile are counted.
        if (auto list = weak.lock()) list->SetData(SeedWindow::SeedList(true, on));
    });
    toggle.Show();
}

}  // namespace

std::vector<const SeedOds*> SeedWindow::SeedList(bool finishedTutorial, bool eventOnly) {
    SaveDataManager& save = *SaveDataManager::Instance();
    auto listed = [&](const SeedOds& seed) {
        // The event filter comes first, so it hides the default seed and owned seeds as well when
        // they have no open event.
        if (eventOnly && !seed.EnableEvent()) return false;
        if (seed.IsDefault() || save.GetItemCount(seed.ItemId()) > 0) return true;
        // A seed that is not owned and costs 0 in both gold and silver stays hidden even after the
        // tutorial, since there is no price to buy it at.
        return finishedTutorial && (seed.Gold() > 0 || seed.Silver() > 0);
    };
    return SeedOds::GetDataList(listed, &SeedOds::SeedComparer);
}

bool SeedWindow::CanOpen(const Field* field) {
    // The null test has to come first because the later checks use the field. A set currentField
    // means that a seed window is already open.
    if (!field || !field->canSowing() || Field::currentField || GardenScene::CharaSelecting) return false;
    if (HedgehogScene::isRoomScene() || HedgehogScene::isLayoutMode() || CharaOperate::operating()) return false;
    // While a seed is being carried, a touch on a field belongs to the carry and must not open a
    // window.
    if (Field::seedId >= 0) return false;
    return SaveDataManager::Instance()->IsEmptyField(field->fieldId());
}

engine::GameObject* SeedWindow::Open(Field* field) {
    if (!CanOpen(field)) return nullptr;
    SoundManager::Instance()->PlaySe(SoundId::se01_sentaku);
    auto state = std::make_shared<WindowState>();
    state->field = field;
    state->spotlight = engine::Object::FindObjectOfType<engine::Unmask>() != nullptr;

    engine::RectTransform* window = UIUtil::CreatePopupWindow(FrameSprite, Width, Height, false);
    // Leaves before the camera and the UI are switched off, so a failed popup has nothing to undo.
    if (!window) return nullptr;
    engine::GameObject* panel = PanelBuilder::PanelRoot(window->parent() ? window->parent()->gameObject() : nullptr);
    // Without a panel root the window itself is watched and destroyed in its place.
    if (!panel) panel = window->gameObject();
    state->panel = panel;
    SetCamera(false);
    SetSceneUi(false);
    // Started right after the scene is switched off, so however the panel goes from here on, the
    // scene can be brought back.
    WatchClose(state).Forget();

    // Bottom left of the dimmed panel.
    ButtonBuilder back;
    back.SetImage(BackSprite);
    back.SetSizeBySprite();
    back.SetAnchor(0.0f, 0.0f);
    back.SetPivot(0.0f, 0.0f);
    back.SetPosition(10.0f, 10.0f);
    back.SetParent(panel);
    const engine::Ref<engine::GameObject> panelRef = panel;
    // Destroying the panel is enough: WatchClose then restores the scene and forgets the field.
    back.SetAction([panelRef] {
        if (panelRef) engine::Object::Destroy(panelRef.get());
    });
    back.Show();

    const bool finished = AppUtil::IsFinishedTutorial();
    engine::Object::Template cell = [](engine::Transform* parent) {
        return Util::Instantiate(PrefabId::SeedContent, parent);
    };
    auto pages = std::make_shared<SeedPages>(cell, std::vector<const SeedOds*>{});
    ShowList(window, pages, SeedList(finished, false));
    // Set before Open returns, so a click on a cell finds the field to sow.
    Field::currentField = field;
    if (finished) ShowEventToggle(window, pages);
    WatchSeed(state).Forget();
    return panel;
}

}  // namespace LocalApplication
