/*
 * Runs the shop scene: its tabs, its keeper, the first-visit lessons and the way out. Awake
 * publishes the scene to the tab lists, and Start fits the canvases, places the keeper, makes the
 * lists and only then switches on the start tab. From there a toggle change goes through Click to
 * the matching list, which builds its content once and later only shows or hides it. The keeper
 * moves between an endless idle loop and single reactions, guarded by isDefaultStaffAnime.
 * OnDestroy hides the lists, withdraws the shared scene reference and picks the tab for the next
 * visit.
 */
#include "game/menu/shop/ShopScene.h"

#include <algorithm>
#include <array>

#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/ToggleGroup.h"
#include "game/care/book/IllustrationScene.h"
#include "game/core/ResourceManager.h"
#include "game/core/SoundId.h"
#include "game/core/SoundManager.h"
#include "game/core/UtilRandom.h"
#include "game/core/UtilScene.h"
#include "game/core/input/GameInput.h"
#include "game/core/scenes/PauseLoader.h"
#include "game/core/scenes/SceneLoader.h"
#include "game/creatures/anim/AnimeController.h"
#include "game/data/master/FlowerKindOds.h"
#include "game/data/master/FlowerVariationOds.h"
#include "game/data/master/SeedOds.h"
#include "game/data/save/SaveDataManager.h"
#include "game/garden/stage/HedgehogScene.h"
#include "game/garden/stage/TouchManager.h"
#include "game/menu/MenuEnvironment.h"
#include "game/menu/dialogs/AppUtilTutorial.h"
#include "game/menu/shop/GoodsBuyListActivator.h"
#include "game/menu/shop/ItemBuyListActivator.h"
#include "game/menu/shop/SellListActivator.h"
#include "game/ui/ImageLocalizer.h"
#include "game/ui/windows/PanelBuilder.h"
#include "game/ui/windows/UIUtilObject.h"

namespace LocalApplication {

namespace {

// Animation names handed to the keeper's controller as they stand, so they must match its names
// exactly.
constexpr std::array<const char*, 3> kIdleAnimes = {"まばたき", "鼻ヒクヒク", "ねこける"};
constexpr std::array<const char*, 2> kTouchAnimes = {"うなずく", "くしくし"};
constexpr const char* kStartAnime = "もぐもぐ";
constexpr const char* kSellAnime = "ニコニコ";
// The canvas scale the keeper's figure is drawn for.
constexpr float kStaffCanvasScale = 0.0375f;
// Below this many silver petals the first visit teaches selling first.
constexpr int kSellLessonSilver = 46;
// Holding this many small seeds counts as having finished the buying lesson.
constexpr int kLessonSeedCount = 2;

// Ties a toggle's object name to its two sprites, so renaming a toggle object without changing its
// constant leaves its picture unchanged.
struct TabSprites {
    const char* toggle;
    const char* on;
    const char* off;
};
constexpr std::array<TabSprites, ShopScene::TabCount> kTabSprites = {{
    {ShopScene::ItemBuyToggleName, "icon_aitem_on", "icon_aitem_off"},
    {ShopScene::GoodsToggleName, "icon_guzzu_on", "icon_guzzu_off"},
    {ShopScene::SellToggleName, "icon_uru_on", "icon_uru_off"},
}};

bool IsFlowerEntry(const IIllustrationOds* entry) {
    return dynamic_cast<const FlowerKindOds*>(entry) || dynamic_cast<const FlowerVariationOds*>(entry);
}

int SmallSeedCount() {
    const SeedOds* seed = SeedOds::GetData(SeedOds::SmallSeedId);
    // A missing seed row counts as none held, so the lessons then go by the silver alone.
    return seed ? SaveDataManager::Instance()->GetItemCount(seed->ItemId()) : 0;
}

}  // namespace

// Defined here, where ListActivator is a complete type, because destroying the activators deletes
// the lists through their unique_ptr.
ShopScene::ShopScene() = default;
ShopScene::~ShopScene() = default;

// ---- tabs ----------------------------------------------------------------------

std::string ShopScene::TabSprite(const std::string& toggleName, bool on) {
    for (const TabSprites& tab : kTabSprites) {
        if (toggleName == tab.toggle) return on ? tab.on : tab.off;
    }
    return {};
}

void ShopScene::Click(engine::Toggle* toggle) {
    if (!toggle) return;
    // The toggle's place among its siblings selects the list, so the toggles must stand under
    // their parent in tab order with nothing before them. The goods toggle at index 1 opens
    // activators[1]. An index outside the range gives no list, but the toggle's state and sprite
    // are still updated.
    const int index = toggle->transform()->GetSiblingIndex();
    ListActivator* list = index >= 0 && index < static_cast<int>(activators.size())
                              ? activators[static_cast<std::size_t>(index)].get()
                              : nullptr;
    const bool on = toggle->isOn();
    if (on) {
        if (initialized) SoundManager::Instance()->PlaySe(SoundId::se01_sentaku);
        if (list) list->Activate();
        // The open tab cannot be tapped again.
        toggle->SetInteractable(false);
    } else {
        // The tab being left becomes tappable again, undoing the lock it got when it was opened.
        toggle->SetInteractable(true);
        if (list) list->Deactivate();
    }
    const std::string sprite = TabSprite(toggle->gameObject()->name(), on);
    if (sprite.empty()) return;
    if (auto* localizer = toggle->GetComponent<ImageLocalizer>()) {
        localizer->SetSprite(ResourceManager::GetLocalizedSprite(sprite));
    }
}

void ShopScene::DestroyToggle(engine::Toggle* toggle) {
    if (toggle) engine::Object::Destroy(toggle->gameObject());
}

void ShopScene::CheckSellable() {
    // Before Start has filled the lists there is no sell tab to index.
    if (activators.size() <= static_cast<std::size_t>(TabSell)) return;
    // A sell tab that has never been shown has no content yet, so there is nothing to refresh.
    if (auto* sell = dynamic_cast<SellListActivator*>(activators[TabSell].get()); sell && sell->go) {
        sell->CheckSellable();
    }
}

void ShopScene::OnItemDetailSold() {
    SetSellStaffAnime();
    CheckSellable();
}

void ShopScene::OnItemDetailLockChanged() { CheckSellable(); }

// ---- leaving -------------------------------------------------------------------

void ShopScene::Back() {
    // A second press during the fade would otherwise start another load.
    if (SceneLoader::isLoading()) return;
    SoundManager::Instance()->PlaySe(SoundId::se04_cancel);
    // The garden or room was left for the shop: going back adds no history.
    SceneLoader::LoadSceneWithoutHistory(HedgehogScene::baseScene(), FadeTime);
}

int ShopScene::TabAfterLeaving() { return IsFlowerEntry(IllustrationScene::DetailData()) ? TabSell : TabItemBuy; }

// ---- the keeper ------------------------------------------------------------------

// At the scene's first start the canvases have not been fitted to the screen
// yet: fit them now, so the keeper's mark and the tabs' sizes are final.
void ShopScene::FitCanvas(engine::Component* canvasPart) {
    if (!canvasPart) return;
    // The scaler goes first because the canvas rect is worked out from the scale it sets.
    if (auto* scaler = canvasPart->GetComponent<engine::CanvasScaler>()) scaler->Handle();
    if (auto* canvas = canvasPart->GetComponent<engine::Canvas>()) canvas->UpdateRectTransform();
}

// Finds the keeper's place with a temporary mark on the canvas, copies the mark's world position
// to the figure and removes the mark. The canvases must be fitted first, or the position and scale
// are taken from an unfinished layout. Meant to run once: it multiplies the figure's current
// scale, so another call would scale it again.
void ShopScene::PlaceStaff() {
    AnimeController* keeper = staff.get();
    engine::RectTransform* canvas = cameraCanvas.get();
    if (!keeper || !canvas) return;
    engine::GameObject* mark = UIUtil::CreateEmpty(engine::Vector2(0.0f, -230.0f), canvas);
    if (!mark) return;
    if (auto* rt = dynamic_cast<engine::RectTransform*>(mark->transform())) {
        rt->SetAnchorMin({0.3f, 1.0f});
        rt->SetAnchorMax({0.3f, 1.0f});
        // Set again after the anchors, since the position is measured from them: 230 below the top
        // edge, at 30 percent of the width.
        rt->SetAnchoredPosition({0.0f, -230.0f});
    }
    engine::Transform* figure = keeper->transform();
    figure->SetPosition(mark->transform()->position());
    const engine::Vector3 canvasScale = canvas->lossyScale();
    const engine::Vector3 scale = figure->localScale();
    // Scales the figure with the canvas. At a canvas scale of 0.075, twice the reference, the
    // figure doubles; at 0.0375 it keeps its size.
    figure->SetLocalScale({scale.x * canvasScale.x / kStaffCanvasScale, scale.y * canvasScale.y / kStaffCanvasScale,
                           scale.z * canvasScale.z / kStaffCanvasScale});
    engine::Object::Destroy(mark);
}

// Plays a random idle animation one to five times and then calls itself through the end callback,
// so idling goes on until a reaction replaces it.
void ShopScene::PlayIdle() {
    AnimeController* keeper = staff.get();
    if (!keeper) return;
    isDefaultStaffAnime = true;
    const char* name = kIdleAnimes[static_cast<std::size_t>(Util::RandomInt(0, static_cast<int>(kIdleAnimes.size()) - 1))];
    const int times = Util::RandomInt(1, 5);
    // The callback may arrive after the scene has ended, so it checks this reference before going
    // on.
    const engine::Ref<ShopScene> self(this);
    keeper->ChangeAnim(name, times, AnimeController::CallBack([self] {
                           if (ShopScene* scene = self.get()) scene->PlayIdle();
                       }));
}

// Plays one animation and returns to idling through its end callback. Clearing the flag makes
// further touches and sales do nothing until PlayIdle sets it again, so reactions neither pile up
// nor cut each other short.
void ShopScene::PlayReaction(const std::string& name) {
    AnimeController* keeper = staff.get();
    if (!keeper || !isDefaultStaffAnime) return;
    isDefaultStaffAnime = false;
    const engine::Ref<ShopScene> self(this);
    keeper->ChangeAnim(name, 1, AnimeController::CallBack([self] {
                           if (ShopScene* scene = self.get()) scene->PlayIdle();
                       }));
}

void ShopScene::TouchStaff() {
    PlayReaction(kTouchAnimes[static_cast<std::size_t>(Util::RandomInt(0, 1))]);
}

void ShopScene::SetSellStaffAnime() { PlayReaction(kSellAnime); }

// ---- scene life ------------------------------------------------------------------

void ShopScene::Awake() { ListActivator::scene = this; }

// The order matters: canvases before the keeper, lists before the start tab, and the start tab
// before the lessons, which work on a shop that is already open.
void ShopScene::Start() {
    SoundManager::Instance()->PlayBgm(SoundId::bgm_shop, true);
    FitCanvas(cameraCanvas.get());
    FitCanvas(Util::GetMainCanvas(false));
    PlaceStaff();
    if (AnimeController* keeper = staff.get()) {
        keeper->Init();
        // About one visit in four opens with the snack; the others go straight to idling.
        if (Util::RandomTrueByPercent(25)) {
            // The snack counts as idling: a touch or a sale may cut it short.
            isDefaultStaffAnime = true;
            const engine::Ref<ShopScene> self(this);
            keeper->ChangeAnim(kStartAnime, 1, AnimeController::CallBack([self] {
                                   if (ShopScene* scene = self.get()) scene->PlayIdle();
                               }));
        } else {
            PlayIdle();
        }
    }

    activators.clear();
    // The order must match TabItemBuy, TabGoods and TabSell as well as the order of the toggles,
    // because Click and CheckSellable find lists by index.
    activators.push_back(std::make_unique<ItemBuyListActivator>());
    activators.push_back(std::make_unique<GoodsBuyListActivator>());
    activators.push_back(std::make_unique<SellListActivator>());

    // StartTab is public and can hold any number: -1 opens the first tab and 5 the last.
    const int start = std::clamp(StartTab, 0, TabCount - 1);
    if (start < static_cast<int>(toggles.size())) {
        // Switching the toggle on leads to Click, which activates the list, so the lists must
        // already exist here.
        if (engine::Toggle* toggle = toggles[static_cast<std::size_t>(start)].get()) toggle->SetIsOn(true);
    }
    // The group may hold a tab on only once the start tab is on.
    for (const engine::Ref<engine::Toggle>& toggle : toggles) {
        if (engine::ToggleGroup* group = toggle ? toggle->group() : nullptr) group->SetAllowSwitchOff(false);
    }
    initialized = true;

    if (!AppUtil::IsFinishedTutorial()) StartTutorial();
}

// Picks the lesson from what the player holds, so a lesson broken off earlier resumes at the right
// step. Seeds are checked first: with two, only the way back is left to teach. With one seed, 45
// silver leads to selling and 46 to buying.
void ShopScene::StartTutorial() {
    // The pause loader stays off so that it cannot interrupt a lesson.
    if (PauseLoader* loader = PauseLoader::Existing()) loader->SetEnabled(false);
    if (SmallSeedCount() >= kLessonSeedCount) {
        BackTutorial().Forget();
    } else if (SaveDataManager::Instance()->GetSilver() < kSellLessonSilver) {
        SellTutorial().Forget();
    } else {
        BuyTutorial(true).Forget();
    }
}

void ShopScene::Update() {
    // While a web page is showing, neither touches nor the back button reach the shop.
    if (MenuEnvironment::IsWebShowing()) return;
    if (!GameInput::IsDown("Cancel", false)) {
        TouchManager::Instance().CheckTouchObject();
        return;
    }
    // One press closes one panel, the newest; only a press with no panel open can leave the shop.
    if (PanelBuilder::CloseNewestPanel()) return;
    // The first visit's lesson ends at the back button, once the seeds are bought.
    if (!AppUtil::IsFinishedTutorial() && SmallSeedCount() < kLessonSeedCount) return;
    Back();
}

void ShopScene::OnDestroy() {
    // Lists are hidden while the shared scene reference is still in place, and before the
    // activators are destroyed with this object.
    for (const std::unique_ptr<ListActivator>& list : activators) {
        if (list) list->Deactivate();
    }
    // Cleared only when it points to this shop or to nothing alive. If another shop has already
    // announced itself in Awake, its reference must stay.
    if (ListActivator::scene.get() == this || !ListActivator::scene) ListActivator::scene = nullptr;
    StartTab = TabAfterLeaving();
}

// ---- tab lists -------------------------------------------------------------------

void ShopScene::ListActivator::Activate() {
    ShopScene* shop = scene.get();
    if (!shop) return;
    if (!go) {
        engine::RectTransform* window = shop->window.get();
        engine::GameObject* content = UIUtil::CreateEmpty("TabContent", window);
        // Without a content object go stays null, so the next activation tries to build it again.
        if (!content) return;
        if (auto* rt = dynamic_cast<engine::RectTransform*>(content->transform())) {
            rt->SetAnchorMin({0.0f, 0.0f});
            rt->SetAnchorMax({1.0f, 1.0f});
            // With the anchors at the window's corners, a zero size delta makes the content fill
            // the window exactly and follow its size.
            rt->SetSizeDelta({0.0f, 0.0f});
            rt->SetAnchoredPosition({0.0f, 0.0f});
        }
        // Set before Create, so code that runs while the content is being built already finds go.
        go = content;
        Create(content);
    } else {
        go->SetActive(true);
        RewindList();
    }
    // Every activation sets the background, because the tab shown before may have left its own.
    if (engine::Image* back = shop->background.get()) back->SetSprite(ResourceManager::GetSprite(backgroundImageId()));
}

void ShopScene::ListActivator::Deactivate() {
    // A tab that was never opened has no content; OnDestroy calls this for such tabs too.
    if (engine::GameObject* content = go.get()) content->SetActive(false);
}

bool ShopScene::ListActivator::IsActive() const {
    engine::GameObject* content = go.get();
    return content && content->activeSelf();
}

}  // namespace LocalApplication
