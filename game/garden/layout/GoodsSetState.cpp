/*
 * Runs the goods screen of layout mode: a strip of owned goods, filtered by tabs and ordered by a
 * sorter, and the dragging of goods that already stand in the garden. Enter builds the widgets,
 * and the strip gets its rows from GetSortedList. Update turns a touch on movable goods into a
 * Drag coroutine, whose changes to the scene are kept in a shared DragSession so that either the
 * release or EndDrag can undo them. Coroutines and dialogs can outlast the state, so those that
 * come back to it test alive_ first.
 */
#include "game/garden/layout/GoodsSetState.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "engine/async/DestroyCancellation.h"
#include "engine/async/FrameWaits.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/render/Plane.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SortingGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "game/ui/lists/ScrollController.h"
#include "engine/ui/Toggle.h"
#include "game/core/ResourceManager.h"
#include "game/core/PrefabId.h"
#include "game/core/SoundId.h"
#include "game/core/SoundManager.h"
#include "game/core/UtilScene.h"
#include "game/core/UtilScreen.h"
#include "game/core/input/GameInput.h"
#include "game/data/master/EventGoodsOds.h"
#include "game/data/master/GoodsLists.h"
#include "game/data/save/SaveDataManager.h"
#include "game/garden/goods/GoodsContent.h"
#include "game/garden/goods/GoodsPlace.h"
#include "game/garden/goods/GoodsSorter.h"
#include "game/garden/goods/IGoods.h"
#include "game/garden/goods/PlaceMarker.h"
#include "game/garden/layout/GardenBackgroundState.h"
#include "game/garden/scenery/GardenBackground.h"
#include "game/garden/services/CreatureServices.h"
#include "game/garden/services/MenuServices.h"
#include "game/garden/stage/TouchManager.h"
#include "game/menu/dialogs/AppUtilColors.h"
#include "game/menu/dialogs/AppUtilTutorial.h"
#include "game/menu/dialogs/TutorialIds.h"
#include "game/ui/LocalizationText.h"
#include "game/ui/SafeAreaResize.h"
#include "game/ui/UtilSafeArea.h"
#include "game/ui/builders/ButtonBuilder.h"
#include "game/ui/builders/SortButton.h"
#include "game/ui/builders/BuilderSprite.h"
#include "game/ui/builders/ImageBuilder.h"
#include "game/ui/builders/TextBuilder.h"
#include "game/ui/builders/TogglemenuBuilder.h"
#include "game/ui/windows/DialogBuilder.h"
#include "game/ui/windows/PanelBuilder.h"

namespace LocalApplication {
namespace {

// The pool key of what lives only while goods are dragged.
constexpr std::int32_t DragKey = 1;
// Above every other sorting order of the stage.
constexpr int DragSortingOrder = 32767;

constexpr float TabOnY = 80.0f;
constexpr float TabOffY = 90.0f;
constexpr float TabStep = 90.0f;
constexpr float TabX = 10.0f;

// The row's class marks event goods, not a field; a null row gives false.
bool IsEventRow(const IGoodsOds* row) { return dynamic_cast<const EventGoodsOds*>(row) != nullptr; }

// A null row or an absent save counts as not owned.
bool Owns(const IGoodsOds* row) {
    SaveDataManager* save = SaveDataManager::Instance();
    return row && save && save->IsHaveItem(row->ItemId(), 1);
}

// Every goods place of the scene, in creation order.
std::vector<GoodsPlace*> ScenePlaces() {
    std::vector<GoodsPlace*> places;
    for (engine::GameObject* go : engine::GameObject::FindGameObjectsWithTag(GoodsPlace::kTag)) {
        if (auto* place = go->GetComponent<GoodsPlace>()) places.push_back(place);
    }
    return places;
}

// Takes the goods away for good; food put away may come out again today.
void PutAway(IGoods* goods) {
    // The row is read before Remove, while the goods is still known to be there.
    const IGoodsOds* row = goods->goodsData();
    goods->Remove();
    GoodsContent::SetFoodFlag(row, false);
}

// The cells recount what is left to put out.
void CheckCells(const engine::Ref<engine::RectTransform>& contents) {
    if (!contents) return;
    for (GoodsContent* cell : contents->gameObject()->GetComponentsInChildren<GoodsContent>(true)) {
        cell->CheckPlacing();
    }
}

// Removed goods are gone only at the end of the frame; the wheel counts
// what is left a frame later.
engine::Task<void> CheckPercentNextFrame() {
    engine::Task<void> next = engine::NextFrame();
    co_await next;
    HedgehogScene::CheckSeasonPercent();
}

// The place under the finger: the touched stage object's goods place.
GoodsPlace* TouchedPlace() {
    TouchManager& touch = TouchManager::Instance();
    // The trigger's own object is asked first. When it carries no place, the touched collider and
    // its parents are tried, so a hit on a child collider still finds its place.
    if (TouchTrigger* trigger = touch.touchingObject()) {
        if (auto* place = trigger->gameObject()->GetComponent<GoodsPlace>()) return place;
    }
    if (engine::Collider* collider = touch.touchingCollider()) {
        return collider->gameObject()->GetComponentInParent<GoodsPlace>();
    }
    return nullptr;
}

float MainCanvasScaleY() {
    engine::Canvas* canvas = Util::GetMainCanvas(false);
    const float scale = canvas ? canvas->transform()->localScale().y : 1.0f;
    // Drag divides by this value, so a scale of 0 is replaced by 1.
    return scale == 0.0f ? 1.0f : scale;
}

// Widgets of the screen without a parent of their own, and its dialogs,
// stand where the layout window stands, after it, so they are drawn over it;
// the builders' default root without a window.
engine::Transform* ScreenRoot() {
    engine::RectTransform* window = HedgehogScene::LayoutStateBase::parent();
    return window ? window->parent() : nullptr;
}

float BottomInset() {
    SafeAreaResize* safe = Util::GetSafeArea();
    // Without a safe area the inset is 0 and the strip sits on the lower edge.
    return safe ? safe->scaledSafeArea().y : 0.0f;
}

std::shared_ptr<ImageBuilder> ImageOf(const std::string& sprite) {
    auto image = std::make_shared<ImageBuilder>(sprite, false);
    image->SetSizeBySprite();
    return image;
}

// A pool button of a sprite at its own size.
engine::GameObject* ShowButton(const std::string& sprite, engine::TextAnchor origin, engine::Vector2 position,
                               std::function<void()> action) {
    ButtonBuilder button;
    button.SetName(sprite);
    button.SetImage(sprite);
    button.SetSizeBySprite();
    button.SetOrigin(origin);
    button.SetPosition(position);
    button.SetParent(ScreenRoot());
    button.SetAction([action = std::move(action)](PressButton*) {
        // The builder passes the pressed button along, which the callers here have no use for; an
        // empty action makes the press do nothing.
        if (action) action();
    });
    engine::GameObject* made = button.Show();
    // Being in the pool ties the button to the layout state, so no caller has to destroy it.
    HedgehogScene::LayoutStateBase::releasePool().Add(made);
    return made;
}

}  // namespace

// ---- the tabs -------------------------------------------------------------

namespace {
// Places of the current background, filled by the first IsWall call and dropped by EndState when
// the screen exits. A background chosen on another screen is therefore read afresh on the next
// visit.
std::unique_ptr<std::vector<GoodsPlaceData>> cachedPlaces;
}  // namespace

const std::vector<GoodsSetState::GoodsFunc>& GoodsSetState::GoodsFunc::goodsFuncs() {
    // The order is the order of the tabs: Enter lays them out by index and OnTab picks the filter
    // by the same index. Entry 0 accepts every row and is the one shown first.
    static const std::vector<GoodsFunc> funcs{
        GoodsFunc("layout_tab_goods01", [](const IGoodsOds*) { return true; }),
        GoodsFunc("layout_tab_goods02",
                  [](const IGoodsOds* row) {
                      // Being a planter is not enough: the row must also fit the floor, or a wall
                      // or table that this background has.
                      return row && row->Type() == GoodsType::SowingPlanter && (IsFloor(row) || IsWall(row));
                  }),
        GoodsFunc("layout_tab_goods03", [](const IGoodsOds* row) { return IsWall(row); }),
        GoodsFunc("layout_tab_goods04", [](const IGoodsOds* row) { return IsFloor(row); }),
        GoodsFunc("layout_tab_goods05", [](const IGoodsOds* row) { return IsEventRow(row); }),
    };
    return funcs;
}

// Null until IsWall has run for the first time, and again after EndState.
const std::vector<GoodsPlaceData>* GoodsSetState::GoodsFunc::places() { return cachedPlaces.get(); }

bool GoodsSetState::GoodsFunc::IsFloor(const IGoodsOds* row) {
    return row && HasLocation(row->Location(), GoodsLocation::GardenFloor);
}

// Covers tables as well as walls, and depends on the current background. Goods that go only on
// tables pass with a background that has a table place and fail with one that has just wall
// places.
bool GoodsSetState::GoodsFunc::IsWall(const IGoodsOds* row) {
    if (!row) return false;
    if (!cachedPlaces) {
        const auto item = GardenBackground::backgroundItem();
        // No background item caches an empty list, so the lookup is not repeated and no row
        // passes.
        cachedPlaces = std::make_unique<std::vector<GoodsPlaceData>>(
            item ? item->PlaceDataList() : std::vector<GoodsPlaceData>{});
    }
    const auto has = [](std::uint8_t kind) {
        return std::any_of(cachedPlaces->begin(), cachedPlaces->end(),
                           [kind](const GoodsPlaceData& p) { return p.placeType.value == kind; });
    };
    return (has(PlaceType::Wall) && HasLocation(row->Location(), GoodsLocation::GardenWall)) ||
           (has(PlaceType::Table) && HasLocation(row->Location(), GoodsLocation::GardenTable));
}

void GoodsSetState::GoodsFunc::EndState() { cachedPlaces.reset(); }

// ---- the drag -------------------------------------------------------------

// What a drag changed and must give back, whichever way it ends.
struct GoodsSetState::DragSession {
    // Tells whether target still exists; the raw pointer below may be used only while this
    // reference holds.
    engine::Ref<engine::GameObject> goodsObject;
    IGoods* target = nullptr;
    engine::Ref<engine::SortingGroup> sorting;
    int sortingOrder = 0;
    engine::Vector3 startPosition;
    // Holds just the colliders that the drag itself turned on, so that Restore can turn exactly
    // those off again.
    std::vector<engine::Ref<engine::BoxCollider>> placeColliders;
    // Goods whose colliders the drag turned off, with the object reference to test before the raw
    // pointer is used.
    std::vector<std::pair<engine::Ref<engine::GameObject>, IGoods*>> goodsColliders;
    std::vector<std::pair<engine::Ref<GoodsPlace>, engine::Ref<PlaceMarker>>> markers;
    // The place last seen under the finger, whether or not it takes the goods; the release reads
    // it.
    engine::Ref<GoodsPlace> overPlace;
    // Set by whichever side finishes the drag, the coroutine or EndDrag, so that the other leaves
    // the goods alone.
    bool ended = false;

    IGoods* live() const { return goodsObject ? target : nullptr; }

    // Null for a place that got no marker because it does not take the goods.
    PlaceMarker* MarkerOf(const GoodsPlace* place) const {
        for (const auto& [p, m] : markers) {
            if (p.get() == place) return m.get();
        }
        return nullptr;
    }

    void Highlight(GoodsPlace* place) {
        // Called once per frame, so an unchanged place returns early and the markers are touched
        // only when the finger moves on.
        if (place == overPlace.get()) return;
        if (PlaceMarker* marker = MarkerOf(place)) marker->SetOverlap(true);
        if (PlaceMarker* marker = MarkerOf(overPlace.get())) marker->SetOverlap(false);
        overPlace = place;
    }

    // Colliders back, markers and strip gone, order restored.
    void Restore() {
        for (auto& collider : placeColliders) {
            // These were off before the drag, so putting them back means disabling them.
            if (collider) collider->SetEnabled(false);
        }
        for (auto& [object, goods] : goodsColliders) {
            if (object) goods->SetColliderEnabled(true);
        }
        // The marker entries go before the pool destroys the marker objects.
        placeColliders.clear();
        goodsColliders.clear();
        markers.clear();
        // The pool may already have been dropped when a state ends without its exit, hence the
        // test.
        if (HedgehogScene::LayoutStateBase::hasReleasePool()) {
            HedgehogScene::LayoutStateBase::releasePool().Destroy(DragKey);
        }
        if (sorting) sorting->SetSortingOrder(sortingOrder);
    }

    // The goods stands again, movable, where it is now.
    void Settle() {
        if (IGoods* goods = live()) {
            // The goods may be hidden at this point, because the drag deactivates it while the
            // finger is over the window.
            goods->gameObject()->SetActive(true);
            goods->SetColliderEnabled(true);
            goods->SetMoving(false);
        }
        ended = true;
    }
};

engine::Task<void> GoodsSetState::Drag(IGoods* target) {
    // One drag at a time: a second call while drag_ is set does nothing.
    if (!target || drag_) co_return;
    auto session = std::make_shared<DragSession>();
    // Shared with the coroutine's local, so EndDrag can finish the session and let go of drag_
    // while the coroutine still has a session to look at when it resumes.
    drag_ = session;
    session->goodsObject = target->gameObject();
    session->target = target;

    // 1: above everything.
    session->sorting = target->GetComponent<engine::SortingGroup>();
    if (session->sorting) {
        // The old order has to be read before it is overwritten; Restore gives it back.
        session->sortingOrder = session->sorting->sortingOrder();
        session->sorting->SetSortingOrder(DragSortingOrder);
    }

    // 2: the places that take it get a marker and catch the touch; goods on
    // places let the touch through.
    ObjectDestruction& pool = releasePool();
    for (GoodsPlace* place : ScenePlaces()) {
        if (place->AdaptGoods(target)) {
            // A collider that is already on is left out of the record, otherwise Restore would
            // switch it off for good.
            if (place->collider && !place->collider->enabled()) {
                place->collider->SetEnabled(true);
                session->placeColliders.emplace_back(place->collider.get());
            }
            engine::GameObject* made = Util::Instantiate(PrefabId::PlaceMarker, nullptr);
            if (auto* marker = made ? made->GetComponent<PlaceMarker>() : nullptr) {
                marker->SetMarker(place, target);
                session->markers.emplace_back(place, marker);
            }
            // Markers, strip and label share one pool key, so Restore removes them with a single
            // call.
            if (made) pool.Add(DragKey, made);
        }
        // The dragged goods is skipped here because its own collider is handled separately below.
        // Goods whose colliders are already off are not recorded and so stay off afterwards.
        if (IGoods* standing = place->goods(); standing && standing != target && standing->colliderEnabled()) {
            standing->SetColliderEnabled(false);
            session->goodsColliders.emplace_back(standing->gameObject(), standing);
        }
    }

    // 3: the put-away strip over the window.
    {
        ImageBuilder strip("kaisyuu", false);
        strip.SetName("kaisyuu");
        strip.SetColor(1.0f, 1.0f, 1.0f, 0.5f);
        // The strip only shows where to let go. The drop itself is decided from the finger's
        // height, not from a hit on this image.
        strip.NonRaycastTarget(true);
        strip.SetPivot(0.5f, 0.0f);
        strip.SetAnchorMin(0.0f, 0.0f);
        strip.SetAnchorMax(1.0f, 0.0f);
        // The anchors span the parent's width, so a width of 0 means no extra width, and the
        // height is that of the window.
        strip.SetSize(0.0f, windowTop);
        // Anchored to the lower edge and lowered by the inset, to reach the bottom of the screen
        // below the safe area.
        strip.SetPosition(0.0f, -BottomInset());
        strip.SetParent(ScreenRoot());
        pool.Add(DragKey, strip.Show());
        // Its text in the middle of the strip, as a sibling drawn over it.
        TextBuilder label;
        label.SetName("kaisyuuText");
        label.SetText(kPutAwayStripText, true);
        label.SetColor(engine::Color::white());
        // Outlined, so the white reads over the window's paper.
        label.SetOutline(OutlineType::RichOutline, AppUtil::textColor, 2.0f);
        label.SetAlignment(engine::TextAnchor::MiddleCenter);
        label.SetOrigin(engine::TextAnchor::MiddleCenter);
        label.SetAnchor(0.5f, 0.0f);
        // Half the window's height, lowered by the same inset as the strip. With a height of 200
        // and an inset of 30 the text would stand at 100 - 30 = 70.
        label.SetPosition(0.0f, windowTop / 2.0f - BottomInset());
        label.SetSize(Util::GetMainCanvasSize().x, 80.0f);
        label.SetParent(ScreenRoot());
        pool.Add(DragKey, label.Show());
    }

    // 4: it follows the finger over the horizontal plane it stands on.
    target->SetMoving(true);
    // The plane is fixed at the starting height, so the goods slides level however the finger
    // moves.
    const engine::Plane plane(engine::Vector3::up(), target->position());
    // Kept for a release where no place accepts the goods, and for EndDrag.
    session->startPosition = target->position();
    // With its own collider off, the goods does not catch the touch meant for the place beneath
    // it.
    target->SetColliderEnabled(false);
    const float canvasScale = MainCanvasScaleY();
    const float top = windowTop;
    bool underWindow = false;
    // The state may be destroyed while the coroutine is suspended, so what is needed after the
    // loop is copied into locals here.
    const engine::Ref<engine::RectTransform> contents = contentsParent;
    const std::shared_ptr<bool> alive = alive_;

    // 5: until the finger lifts, the goods goes, or layout mode ends.
    while (!session->ended && session->live() && GameInput::IsButton(0)) {
        // Read anew on each pass, since the loop resumes a frame later.
        const engine::Vector2 p = GameInput::GetPos(0);
        engine::Vector3 hit;
        // When the finger's ray misses the plane, the goods stays where it was for this frame.
        if (Util::TryHitScreenPoint(plane, p, hit, false)) session->target->SetCenter(hit);
        // The finger is in screen pixels and the window in canvas units. At a scale of 2, a finger
        // at 300 counts as 150, which is under a window 200 high.
        underWindow = p.y / canvasScale < top;
        // Over the window the goods is hidden, which signals that letting go here puts it away.
        session->target->gameObject()->SetActive(!underWindow);
        session->Highlight(TouchedPlace());
        engine::Task<void> next = engine::NextFrame();
        co_await next;
    }
    // EndDrag has already restored the scene and settled the goods; going on would do it a second
    // time.
    if (session->ended) co_return;
    // alive is tested before drag_, because drag_ belongs to a state that may be gone. The
    // comparison keeps a newer drag from being cleared.
    if (*alive && drag_ == session) drag_ = nullptr;

    // 6: the release.
    session->Restore();
    // Asked again after the loop, since the goods may have been destroyed during the drag; then
    // there is nothing to place and the session just ends.
    IGoods* goods = session->live();
    if (!goods) {
        session->ended = true;
        co_return;
    }
    if (underWindow) {
        SoundManager::Instance()->PlaySe(SoundId::se04_cancel);
        // The goods is not settled on this path, because it is about to be removed.
        session->ended = true;
        PutAway(goods);
        CheckCells(contents);
        CheckPercentNextFrame().Forget();
        co_return;
    }
    goods->gameObject()->SetActive(true);
    // The place under the finger as last seen while held: the touch
    // dispatch lets go of it in the frame the finger lifts.
    GoodsPlace* place = session->overPlace.get();
    // The place has the last word: if Location refuses the goods, or no place was under the
    // finger, it returns to where the drag began.
    if (place && place->Location(goods)) {
        SoundManager::Instance()->PlaySe(SoundId::se14_move);
    } else {
        goods->SetPosition(session->startPosition);
    }
    // Comes after the positioning on both paths, so the goods becomes touchable again only where
    // it finally stands.
    session->Settle();
}

void GoodsSetState::EndDrag() {
    if (!drag_) return;
    // Moving the session out clears drag_, so a second call, such as the destructor's after Exit,
    // returns at once.
    const std::shared_ptr<DragSession> session = std::move(drag_);
    if (session->ended) return;
    session->Restore();
    // An interrupted drag counts as no move: the goods goes back to its start, even if the finger
    // was over the window or a valid place.
    if (IGoods* goods = session->live()) goods->SetPosition(session->startPosition);
    session->Settle();
}

// ---- the state ------------------------------------------------------------

GoodsSetState::~GoodsSetState() {
    *alive_ = false;
    // A state dropped without its exit still gives the dragged goods back.
    EndDrag();
}

std::string GoodsSetState::CounterText(int value) {
    SaveDataManager* save = SaveDataManager::Instance();
    // Without a save the smaller, unexpanded limit is shown.
    const bool expanded = save && save->IsProgressFlag(SaveDataManager::ProgressId::ExpandGarden);
    return std::string(kCounterPrefix) + std::to_string(value) + "/" +
           std::to_string(expanded ? ExpandedPlanterLimit : PlanterLimit);
}

namespace {

// Rewrites the counter whenever the planters' creature room changes, until
// the text goes.
engine::Task<void> WatchCounter(engine::Ref<engine::Text> text) {
    if (!text) co_return;
    // Ties the wait to the text's life, so the loop does not outlast the widget it writes to.
    const engine::CancellationToken token = engine::GetCancellationTokenOnDestroy(text.get());
    // Matches the 0 that ShowCounter writes first, so the text is rewritten only once the number
    // differs.
    int seen = 0;
    while (text) {
        SaveDataManager* save = SaveDataManager::Instance();
        const int now = save ? save->GetPlanterCharaLength() : 0;
        if (now != seen) {
            seen = now;
            text->SetText(GoodsSetState::CounterText(now));
        }
        engine::Task<void> next = engine::NextFrame(engine::FramePhase::Update, token);
        co_await next;
    }
}

engine::GameObject* ShowCounter() {
    ImageBuilder frame("waku_goods_count", false);
    frame.SetName("GoodsCount");
    frame.SetAnchor(0.0f, 1.0f);
    frame.SetPosition(135.0f, -35.0f);
    frame.SetSize(250.0f, 50.0f);
    frame.SetParent(ScreenRoot());
    auto left = ImageOf("icon_goods_count_1");
    left->SetAnchor(0.0f, 0.5f);
    left->SetPosition(30.0f, 0.0f);
    frame.AddChild(left);
    auto right = ImageOf("icon_goods_count_2");
    right->SetPosition(-25.0f, -3.0f);
    frame.AddChild(right);
    auto text = std::make_shared<TextBuilder>();
    text->SetName("Count");
    // A starting value only; the watch started below brings in the real number.
    text->SetText(GoodsSetState::CounterText(0), false);
    text->SetPosition(15.0f, 0.0f);
    text->SetAlignment(engine::TextAnchor::MiddleCenter);
    text->SetColor(AppUtil::textColor);
    frame.AddChild(text);
    engine::GameObject* made = frame.Show();
    HedgehogScene::LayoutStateBase::releasePool().Add(made);
    if (made) WatchCounter(made->GetComponentInChildren<engine::Text>()).Forget();
    return made;
}

}  // namespace

// The order of the steps matters. The window comes first, because the other widgets are placed in
// it or beside it, and the filter and sorter are set before the list is made, because
// GetSortedList reads both. The tabs come last, as OnTab refreshes the list.
void GoodsSetState::Enter() {
    // 1
    engine::RectTransform* window = CreateWindow();
    const float w = Util::GetMainCanvasSize().x;

    // 2-7: the buttons round the window and the counter.
    ShowButton("icon_kettei", engine::TextAnchor::LowerRight, {-10.0f, 10.0f}, [this] { Finish(); });
    ShowCounter();
    ShowButton("layout_icon_niwa", engine::TextAnchor::LowerCenter, {0.0f, 10.0f}, [] {
        if (const auto status = HedgehogScene::layoutStatus) status->Change(std::make_shared<GardenBackgroundState>());
    });
    ShowButton("icon_subetesimau", engine::TextAnchor::LowerRight, {-140.0f, 10.0f}, [this] {
        auto dialog = std::make_shared<DialogBuilder>(DialogType::YesNo);
        dialog->SetText(kPutAwayAllText, true);
        dialog->SetParent(ScreenRoot());
        dialog->SetSize(600.0f, 370.0f);
        // The dialog may be answered after the state has gone. The weak pointer does not keep the
        // flag alive, and the state is used only if the flag still exists and is true.
        dialog->SetButtonListener(DialogBuilder::YES, [this, alive = std::weak_ptr<bool>(alive_)] {
            if (const auto a = alive.lock(); a && *a) PutAwayAll();
        });
        dialog->Show();
    });
    ShowButton("icon_modosu", engine::TextAnchor::UpperLeft, {10.0f, -70.0f}, [] {
        auto dialog = std::make_shared<DialogBuilder>(DialogType::YesNo);
        dialog->SetText(kRecallText, true);
        dialog->SetParent(ScreenRoot());
        // Recall is static and uses nothing of the state, so no check of alive_ is needed.
        dialog->SetButtonListener(DialogBuilder::YES, [] { Recall(); });
        dialog->Show();
    });
    ShowButton("menu_shop", engine::TextAnchor::LowerLeft, {140.0f, 10.0f}, [] {
        // The shop is opened through a hook that may be unset; then the button does nothing.
        if (MenuServices::openShop) MenuServices::openShop(1);
    });

    // 8
    func = GoodsFunc::goodsFuncs()[0].func();

    // 9: the filter label.
    LocalizationText* filterText = nullptr;
    {
        TextBuilder filter;
        filter.SetName("FilterText");
        filter.SetText(std::string(), true);
        filter.SetParent(window);
        filter.SetOrigin(engine::TextAnchor::UpperLeft);
        filter.SetAlignment(engine::TextAnchor::UpperLeft);
        filter.SetPosition(10.0f, -25.0f);
        filter.SetColor(AppUtil::textColor);
        if (engine::GameObject* made = filter.Show()) filterText = made->GetComponent<LocalizationText>();
    }

    // 10: the sort button with its order label, inside the screen's right
    // edge (the window is as wide as the screen).
    LocalizationText* orderText =
        SortButton::Build(window, [this] { OpenSortWindow().Forget(); }, {-10.0f, -10.0f}).orderText;

    // 11
    sorter = &GoodsSorter::Open(orderText, filterText);

    // 12: the goods list.
    lb = std::make_shared<GoodsList>(ResourceManager::GetPrefab(PrefabId::GoodsContent), GetSortedList());
    // Two rows of cells: 75 + 15 + 75 = 165, which fits into the strip's height of 180.
    lb->SetConstraintCount(2);
    lb->DisableBg(true);
    // A bar would lie over the second row: the strip scrolls by swiping.
    lb->ScrollBarHide(true);
    lb->SetHorizontal(true);
    lb->SetParent(window);
    lb->SetPadding(20, 20, 0, 0);
    lb->SetSize(w, 180.0f);
    lb->SetPosition(0.0f, -10.0f);
    lb->SetUiSize(75.0f, 75.0f);
    lb->SetUiSpacing({15.0f, 15.0f});
    lb->Show();
    // CheckCells finds the cells through this reference; without a scroll controller it stays null
    // and CheckCells does nothing.
    if (ScrollController* sc = lb->scrollController()) contentsParent = sc->content();

    // 13: the filter tabs.
    TogglemenuBuilder tabs;
    tabs.SetParent(window);
    // The tabs stand at the window's upper-left corner.
    tabs.SetSizeByParent();
    const auto& funcs = GoodsFunc::goodsFuncs();
    for (int i = 0; i < static_cast<int>(funcs.size()); ++i) {
        // The first tab is built raised with the "on" sprite, to agree with Show(0) below and with
        // filter 0 set above.
        const bool first = i == 0;
        auto tab = std::make_shared<ImageBuilder>(first ? "tag_01" : "tag_02", false);
        tab->SetOrigin(engine::TextAnchor::UpperLeft);
        // Tabs stand 90 apart starting at 10, so indices 0, 1 and 4 lie at 10, 100 and 370.
        tab->SetPosition(first ? TabX : static_cast<float>(i) * TabStep + TabX, first ? TabOnY : TabOffY);
        tab->SetSizeBySprite();
        auto icon = ImageOf(funcs[static_cast<std::size_t>(i)].imageId());
        icon->SetAnchor(0.5f, 1.0f);
        // The icon lies over its tab, so it must let touches through for the toggle to receive
        // them.
        icon->NonRaycastTarget(true);
        icon->SetPosition(0.0f, -40.0f);
        tab->AddChild(icon);
        // The index is captured by value, since the loop variable is gone by the time a tab is
        // tapped.
        tabs.AppendToggle(tab, [this, i](bool on, engine::Toggle* toggle) { OnTab(i, on, toggle); });
    }
    tabs.Show(0);

    // 14
    CheckTutorialsAsync().Forget();
}

// Handles both the tab switched on and the one switched off. Just the "on" call changes the filter
// and rebuilds the rows; both calls change the tab's sprite and height.
void GoodsSetState::OnTab(int index, bool on, engine::Toggle* toggle) {
    if (!toggle) return;
    auto* image = toggle->gameObject()->GetComponent<engine::Image>();
    if (on) {
        func = GoodsFunc::goodsFuncs()[static_cast<std::size_t>(index)].func();
        // The list may not exist yet; it then takes its rows from GetSortedList when it is made.
        if (lb) lb->SetData(GetSortedList());
    }
    if (!image) return;
    image->SetSprite(BuilderSprite::Find(on ? "tag_01" : "tag_02").sprite);
    // The size is taken again from the sprite, because the two tab sprites need not be equally
    // large.
    image->SetNativeSize();
    auto* rt = image->rectTransform();
    // Only the height changes; x keeps the place in the row that Enter gave the tab.
    rt->SetAnchoredPosition({rt->anchoredPosition().x, on ? TabOnY : TabOffY});
}

void GoodsSetState::Update() {
    // While a drag runs, new touches are ignored, so a second finger can neither start another
    // drag nor open the dialog.
    if (drag_ && !drag_->ended) return;
    if (!GameInput::IsDown(false)) return;
    TouchTrigger* touched = TouchManager::Instance().touchingObject();
    // The goods component must sit on the touched object itself; its parents are not searched.
    IGoods* goods = touched ? touched->gameObject()->GetComponent<IGoods>() : nullptr;
    if (!goods) return;
    if (goods->canMove()) {
        Drag(goods).Forget();
        return;
    }
    // Visitors on event goods explain themselves.
    if (IsEventRow(goods->goodsData())) return;
    auto dialog = std::make_shared<DialogBuilder>(DialogType::Ok);
    dialog->SetText(kCannotMoveText, true);
    dialog->SetParent(ScreenRoot());
    dialog->SetSize(600.0f, 380.0f);
    dialog->Show();
}

void GoodsSetState::Exit() {
    // Layout mode ending mid-drag ends the drag first: its markers live in
    // the pool that the base exit drops.
    EndDrag();
    LayoutStateBase::Exit();
    // Drops the cached places, so the next visit judges wall goods by the background of that time.
    GoodsFunc::EndState();
}

std::vector<IGoods*> GoodsSetState::GetGoodsList(bool withRiding) {
    std::vector<IGoods*> list;
    const auto take = [&list](IGoods* goods) {
        // Goods reached through more than one place is listed once, and goods that cannot move now
        // is left out.
        if (goods && goods->canMove() && std::find(list.begin(), list.end(), goods) == list.end()) {
            list.push_back(goods);
        }
    };
    for (GoodsPlace* place : ScenePlaces()) {
        IGoods* goods = place->goods();
        take(goods);
        if (!withRiding || !goods) continue;
        // Goods can itself be a place. What stands on it is taken even when the carrier cannot
        // move, since the two are tested separately.
        if (auto* riding = goods->GetComponent<IGoodsPlace>()) take(riding->goods());
    }
    return list;
}

// Keeps the rows that are owned and pass the current tab's filter, then sorts them. An empty
// filter lets all owned rows through, and without a sorter they stay in table order.
std::vector<const IGoodsOds*> GoodsSetState::GetSortedList() const {
    std::vector<const IGoodsOds*> rows;
    for (const IGoodsOds* row : GoodsLists::GetGoodsDataList(false)) {
        if (!Owns(row)) continue;
        if (func && !func(row)) continue;
        rows.push_back(row);
    }
    return sorter ? sorter->Sort(rows) : rows;
}

void GoodsSetState::PutAwayAll() {
    // The goods are collected before the first is removed, so removals do not disturb the search
    // through the places. Goods riding on other goods is not asked for here.
    for (IGoods* goods : GetGoodsList(false)) PutAway(goods);
    CheckCells(contentsParent);
    CheckPercentNextFrame().Forget();
}

void GoodsSetState::Recall() {
    SaveDataManager* save = SaveDataManager::Instance();
    if (!save) return;
    for (engine::GameObject* go : engine::GameObject::FindGameObjectsWithTag("Character")) {
        auto* chara = go->GetComponent<INormalChara>();
        // Characters the save does not count as playing are left where they are.
        if (chara && save->IsPlaying(chara->charaHash())) chara->ReturnToField();
    }
}

// Gathers the pages of the tutorials still due into one run of dialogs. A first visit with event
// goods owned shows the goods pages, then the marshmallow pages, and sets both flags at the end.
engine::Task<void> GoodsSetState::CheckTutorialsAsync() {
    SaveDataManager* save = SaveDataManager::Instance();
    if (!save) co_return;
    std::vector<int> pages;
    std::vector<int> flags;
    if (!save->IsProgressFlag(GoodsTutorialFlag)) {
        const auto ids = TutorialIds::GoodsTutorial();
        pages.insert(pages.end(), ids.begin(), ids.end());
        flags.push_back(GoodsTutorialFlag);
    }
    const auto events = GoodsLists::GetGoodsDataList([](const IGoodsOds& row) { return IsEventRow(&row); }, false);
    // One owned event row is enough, and the marshmallow pages wait for a later visit until there
    // is one.
    const bool ownsEventGoods = std::any_of(events.begin(), events.end(), Owns);
    if (ownsEventGoods && !save->IsProgressFlag(MarshmallowTutorialFlag)) {
        const auto ids = TutorialIds::MarshmallowTutorial();
        pages.insert(pages.end(), ids.begin(), ids.end());
        flags.push_back(MarshmallowTutorialFlag);
    }
    if (pages.empty()) co_return;
    // Up to two flags may be due, so -1 is passed in place of a single flag and they are set
    // below.
    engine::Task<void> shown = AppUtil::ShowTutorialDialogsAsync(std::move(pages), -1);
    co_await shown;
    // Fetched again, because the dialogs may have been open for a long time and the earlier
    // pointer may no longer hold.
    save = SaveDataManager::Instance();
    if (!save) co_return;
    // Set only after the dialogs are done, so a run that is cut short appears again on the next
    // visit.
    for (int flag : flags) save->SetProgressFlag(flag, true, true);
}

engine::Task<void> GoodsSetState::OpenSortWindow() {
    if (!sorter) co_return;
    // Copied before the wait, since the state may be destroyed while the sort window is open.
    const std::shared_ptr<bool> alive = alive_;
    engine::Task<void> window = sorter->OpenSortWindow();
    // The sort window is built on the builders' default root; on this screen
    // it has to come over the layout window, wherever that stands.
    if (engine::GameObject* panel = PanelBuilder::NewestPanel()) {
        // The move is skipped when there is no layout window to stand beside, or when the panel
        // already has the right parent.
        engine::Transform* root = ScreenRoot();
        if (root && panel->transform()->parent() != root) panel->transform()->SetParent(root, false);
    }
    co_await window;
    // The rows are built again with the order chosen in the window, provided the state and its
    // list still exist.
    if (*alive && lb) lb->SetData(GetSortedList());
}

}  // namespace LocalApplication
