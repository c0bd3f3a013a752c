/*
 * Lets the player put goods from a list cell into the garden, by tap or by drag. ChangeContent
 * fills the cell and works out canPlace, which Select and StartDrag test first; both then ask
 * CanPutOut for the remaining rules. A tap tries the free places in order, while a drag runs as a
 * task that follows the finger frame by frame and tries the place last touched. Both finish in
 * Placed once a place has accepted the row. The static isDragging is shared by all cells, so one
 * drag blocks taps and further drags everywhere until a frame after it ends.
 */
#include "game/garden/goods/GoodsContent.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/async/DestroyCancellation.h"
#include "engine/async/FrameWaits.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/PrefabId.h"
#include "game/core/ResourceManager.h"
#include "game/core/SoundId.h"
#include "game/core/SoundManager.h"
#include "game/core/UtilScene.h"
#include "game/core/UtilSize.h"
#include "game/core/input/GameInput.h"
#include "game/data/master/EventGoodsOds.h"
#include "game/data/save/SaveDataManager.h"
#include "game/garden/goods/GoodsPlace.h"
#include "game/garden/goods/IGoods.h"
#include "game/garden/goods/PlaceMarker.h"
#include "game/garden/stage/HedgehogScene.h"
#include "game/garden/stage/TouchManager.h"
#include "game/ui/SafeAreaResize.h"
#include "game/ui/UiColors.h"
#include "game/garden/stage/TouchTrigger.h"
#include "game/ui/UtilSafeArea.h"
#include "game/ui/builders/BuilderSprite.h"
#include "game/ui/windows/DialogBuilder.h"
#include "game/ui/windows/UIUtilObject.h"

namespace LocalApplication {
namespace {

constexpr int kExpandedFlag = 0;
constexpr engine::Color kCrossColor{1.0f, 0.0f, 0.0f, 1.0f};

void ShowOk(const char* text) {
    auto dialog = std::make_shared<DialogBuilder>(DialogType::Ok);
    dialog->SetText(text, true);
    dialog->Show();
}

void PlaySe(std::string_view name) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySe(name);
}

// Null for a missing component and also for one whose transform is not a RectTransform, so callers
// test only the result.
engine::RectTransform* RectOf(const engine::Component* component) {
    return component ? dynamic_cast<engine::RectTransform*>(component->transform()) : nullptr;
}

// Food here means an event goods row of wide size. Other rows give null, which makes the daily
// rule and its flag skip them.
const EventGoodsOds* FoodRow(const IGoodsOds* row) {
    const auto* food = dynamic_cast<const EventGoodsOds*>(row);
    return food && food->Size().IsWide() ? food : nullptr;
}

bool IsPlanterRow(const IGoodsOds* row) {
    return row && (row->Type() == GoodsType::SowingPlanter || row->Type() == GoodsType::OrnamentalPlanter);
}

// The places of the garden now laid out, in place-id order, so a tap fills
// them from the first.
std::vector<GoodsPlace*> ActivePlaces() {
    std::vector<GoodsPlace*> places;
    for (engine::GameObject* object : engine::GameObject::FindGameObjectsWithTag(GoodsPlace::kTag)) {
        // Objects that carry the tag but no GoodsPlace are passed over, so the list holds no null.
        if (auto* place = object->GetComponent<GoodsPlace>()) places.push_back(place);
    }
    std::stable_sort(places.begin(), places.end(),
                     [](const GoodsPlace* a, const GoodsPlace* b) { return a->placeId() < b->placeId(); });
    return places;
}

// A finger point in the units of an element anchored at the safe area's
// lower left corner: scaled to the canvas, then from the scaled corner, so
// the element stays under the finger with insets too.
engine::Vector2 SafeAreaLocal(engine::Vector2 screen) {
    // With a scale of 2 and a corner at x 30, a finger at x 400 gives 400 / 2 - 30 = 170. Without
    // a safe area the point is returned as it came, and a zero scale counts as 1.
    SafeAreaResize* safe = Util::GetSafeArea();
    if (!safe) return screen;
    const engine::Vector3 scale = safe->transform()->lossyScale();
    const engine::Rect corner = safe->scaledSafeArea();
    const float sx = scale.x != 0.0f ? scale.x : 1.0f;
    const float sy = scale.y != 0.0f ? scale.y : 1.0f;
    return {screen.x / sx - corner.x, screen.y / sy - corner.y};
}

// What a drag switched on or off, put back however the drag ends (also when
// the cell goes with the list while the finger is still down).
struct DragScene {
    engine::Ref<engine::RectTransform> copy;
    // Holds just the colliders the drag itself switched on, so Restore can switch them all off
    // without touching one that was on before.
    std::vector<engine::Ref<engine::BoxCollider>> placeColliders;
    // Runs in step with goodsObjects: entry i there tells whether the goods behind this plain
    // pointer still exists. Add to both or to neither.
    std::vector<IGoods*> goodsColliders;
    std::vector<engine::Ref<engine::GameObject>> goodsObjects;
    std::vector<std::pair<GoodsPlace*, engine::Ref<PlaceMarker>>> markers;
    engine::Ref<GoodsPlace> lastPlace;

    // Null for a null place too, since no marker is stored under one; the drag loop relies on that
    // when the finger is over no place.
    PlaceMarker* MarkerOf(const GoodsPlace* place) const {
        for (const auto& [at, marker] : markers) {
            if (at == place) return marker.get();
        }
        return nullptr;
    }

    // May run twice: Drag calls it at a normal end and the guard's destructor calls it again. The
    // lists are emptied and the copy is let go, so the second run finds nothing to do.
    void Restore() {
        for (auto& collider : placeColliders) {
            if (engine::BoxCollider* c = collider.get()) c->SetEnabled(false);
        }
        for (std::size_t i = 0; i < goodsColliders.size(); ++i) {
            // The Ref is tested before the plain pointer is used, as the goods may have been
            // destroyed during the drag.
            if (goodsObjects[i]) goodsColliders[i]->SetColliderEnabled(true);
        }
        for (auto& [place, marker] : markers) {
            if (PlaceMarker* m = marker.get()) engine::Object::Destroy(m->gameObject());
        }
        if (engine::RectTransform* c = copy.get()) engine::Object::Destroy(c->gameObject());
        placeColliders.clear();
        goodsColliders.clear();
        goodsObjects.clear();
        markers.clear();
        copy = nullptr;
    }
};

}  // namespace

bool GoodsContent::haveGoods() const {
    SaveDataManager* save = SaveDataManager::Instance();
    if (!save || !key) return false;
    // Three owned and two standing leaves one to put out; three and three leaves none.
    return save->GetItemCount(key->ItemId()) > save->GetGoodsCount(key->GoodsId());
}

// Floor goods are accepted without looking at the places. For the others one match is enough:
// goods for wall or table fit a garden that has a table place but no wall place.
bool GoodsContent::CanPlaceIn(GoodsLocation location) {
    if (HasLocation(location, GoodsLocation::GardenFloor)) return true;
    const bool wall = HasLocation(location, GoodsLocation::GardenWall);
    const bool table = HasLocation(location, GoodsLocation::GardenTable);
    if (!wall && !table) return false;
    // The places laid out now are made from the layout's place rows.
    bool hasWall = false, hasTable = false;
    for (const GoodsPlace* place : ActivePlaces()) {
        hasWall |= place->placeType() == PlaceType(PlaceType::Wall);
        hasTable |= place->placeType() == PlaceType(PlaceType::Table);
    }
    return (wall && hasWall) || (table && hasTable);
}

void GoodsContent::ChangeContent() {
    if (!key) return;
    if (engine::Image* icon = image.get()) {
        std::shared_ptr<engine::Sprite> sprite = ResourceManager::GetSprite(key->smallIconName());
        icon->SetSprite(sprite);
        engine::RectTransform* iconRect = RectOf(icon);
        const engine::RectTransform* cell = RectOf(this);
        // Without a sprite, or without either rectangle, the icon keeps the size it had.
        if (iconRect && cell && sprite) {
            iconRect->SetSizeDelta(Util::CalcInscribedSize(BuilderSprite::PixelSize(*sprite), cell->sizeDelta()));
        }
    }
    SetCountText();
    HedgehogScene::CheckSeasonPercent();
    if (engine::Image* size = sizeIcon.get()) {
        const std::optional<std::string> name = key->Size().SizeIcon();
        // A size without an icon name clears the sprite, so the cell does not go on showing the
        // icon of an earlier row.
        size->SetSprite(name ? ResourceManager::GetSprite(*name) : nullptr);
    }
    if (engine::GameObject* mark = newImage.get()) {
        SaveDataManager* save = SaveDataManager::Instance();
        mark->SetActive(save && save->IsNewItem(key));
    }
    // Worked out again for each row the cell shows. The text depends on it, choosing between the
    // number and the cross, so SetCountText has to run once more after this line.
    canPlace = CanPlaceIn(key->Location());
    SetCountText();
}

void GoodsContent::SetCountText() {
    engine::Text* text = countText.get();
    if (!text || !key) return;
    if (canPlace) {
        SaveDataManager* save = SaveDataManager::Instance();
        // Owned less standing: five owned and two out shows 3. Without a save it shows 0.
        const int left = save ? save->GetItemCount(key->ItemId()) - save->GetGoodsCount(key->GoodsId()) : 0;
        text->SetText(std::to_string(left));
        text->SetColor(UiColors::textColor);
        text->SetFontSize(kCountFontSize);
    } else {
        text->SetText(kCrossText);
        text->SetColor(kCrossColor);
        text->SetFontSize(kCrossFontSize);
    }
}

// Leaves canPlace as it is, because that follows from the row and the places laid out and not from
// how many goods are out.
void GoodsContent::CheckPlacing() {
    SetCountText();
    HedgehogScene::CheckSeasonPercent();
}

// True is the refusal here, and the dialog has been shown by then; rows that are not food give
// false and stay silent.
bool GoodsContent::CanPutFood() {
    const EventGoodsOds* food = FoodRow(key);
    SaveDataManager* save = SaveDataManager::Instance();
    if (!food || !save) return false;
    // The marshmallow row has a flag of its own, while all other wide event goods share the cake
    // flag, so putting out one of them blocks the rest for the day.
    const bool setToday = food->Id() == kMarshmallowRow ? save->IsSettedMarshmallow() : save->IsSettedCakeMFlag();
    if (!setToday) return false;
    ShowOk(kFoodText);
    return true;
}

bool GoodsContent::IsMaxPlanter() {
    SaveDataManager* save = SaveDataManager::Instance();
    if (!IsPlanterRow(key) || !save) return false;
    const int limit = save->IsProgressFlag(kExpandedFlag) ? kExpandedPlanterLimit : kPlanterLimit;
    // Filling the room exactly is allowed. With one creature's room in use and a planter for two,
    // the sum of 3 is over the limit of 2 but within the expanded limit of 5.
    if (save->GetPlanterCharaLength() + key->CharaNum() <= limit) return false;
    ShowOk(kMaxPlanterText);
    return true;
}

void GoodsContent::DeleteNew() {
    if (SaveDataManager* save = SaveDataManager::Instance(); save && key) save->DeleteNewItem(key->ItemId(), true);
    if (engine::GameObject* mark = newImage.get()) mark->SetActive(false);
}

// Takes the row as an argument and needs no cell, so the flag can also be cleared for goods being
// put away.
void GoodsContent::SetFoodFlag(const IGoodsOds* row, bool isSet) {
    const EventGoodsOds* food = FoodRow(row);
    SaveDataManager* save = SaveDataManager::Instance();
    if (!food || !save) return;
    if (food->Id() == kMarshmallowRow) {
        save->SetMarshMallowFlag(isSet, true);
    } else {
        save->SetCakeMlag(isSet, true);
    }
}

// Can open a dialog, so ask it only when the player really tries to put the goods out. Evaluation
// stops at the first refusal, so at most one dialog appears; having none left is refused without a
// message.
bool GoodsContent::CanPutOut() { return !CanPutFood() && haveGoods() && !IsMaxPlanter(); }

// Call it after a place has accepted the row: the count shown is read from the save again, and the
// food flag closes the kind for the day.
void GoodsContent::Placed() {
    DeleteNew();
    CheckPlacing();
    SetFoodFlag(key, true);
    PlaySe(SoundId::se14_move);
}

void GoodsContent::Select() {
    if (isDragging || !pointing || !key) return;
    if (!canPlace) {
        ShowOk(kCannotPlaceText);
        PlaySe(SoundId::se01_sentaku);
        return;
    }
    SaveDataManager* save = SaveDataManager::Instance();
    if (save && CanPutOut()) {
        for (GoodsPlace* place : ActivePlaces()) {
            // A number of zero or more means goods already stand there; a free place gives a
            // negative one.
            if (save->GetPlaceGoods(place->placeId()) >= 0) continue;
            // A place that refuses the row does not end the search; the next free one is tried.
            if (!place->Location(key)) continue;
            Placed();
            return;
        }
    }
    // Reached when a rule forbade the goods or no free place took them. A successful tap has
    // returned above with the move sound instead.
    PlaySe(SoundId::se01_sentaku);
}

bool GoodsContent::StartDrag(engine::PointerEventData& eventData) {
    // The button must not stay pressed under the carried copy.
    if (engine::Button* b = button.get()) b->OnPointerUp(eventData);
    if (isDragging || !key) return false;
    if (!canPlace) {
        ShowOk(kCannotPlaceText);
        return false;
    }
    // Only a slide up out of the list carries the goods; sideways or down the
    // list scrolls, without the rules' messages.
    const engine::RectTransform* cell = RectOf(this);
    if (!cell) return false;
    engine::Vector3 corners[4];
    cell->GetWorldCorners(corners);
    // The finger has to be above the cell's upper edge: with the edge at 220, a finger at 220
    // still scrolls and one at 221 goes on.
    if (GameInput::GetPos(0).y <= corners[1].y) return false;
    // Asked after the direction test because it can open a dialog, which a plain scroll must not
    // do.
    if (!CanPutOut()) return false;

    SafeAreaResize* safe = Util::GetSafeArea();
    engine::Transform* root = safe && safe->transform()->childCount() > 0 ? safe->transform()->GetChild(0) : nullptr;
    engine::GameObject* go = root ? UIUtil::CreateEmpty("GoodsCopy", root) : nullptr;
    auto* copy = go ? dynamic_cast<engine::RectTransform*>(go->transform()) : nullptr;
    if (!copy) return false;
    // Set only once the copy exists, so none of the early returns above can leave the flag on.
    // From here Drag is responsible for clearing it.
    isDragging = true;
    // Both anchors sit at the lower left corner, which is the origin CopyPosition measures from.
    copy->SetAnchorMin({0.0f, 0.0f});
    copy->SetAnchorMax({0.0f, 0.0f});
    engine::Image* icon = image.get();
    const engine::RectTransform* iconRect = RectOf(icon);
    copy->SetSizeDelta(iconRect ? iconRect->sizeDelta() : cell->sizeDelta());
    auto* picture = go->AddComponent<engine::Image>();
    picture->SetSprite(ResourceManager::GetSprite(key->smallIconName()));
    // The copy stays under the finger, so it must not catch the touches itself.
    picture->SetRaycastTarget(false);
    copy->SetAnchoredPosition(CopyPosition(GameInput::GetPos(0)));
    Drag(copy).Forget();
    return true;
}

engine::Vector2 GoodsContent::CopyPosition(engine::Vector2 screen) { return SafeAreaLocal(screen); }

// Opens the fitting places and marks them, follows the finger until it lifts, then tries to put
// the row on the place last touched. The guard lives in the coroutine's frame, so its destructor
// undoes the scene changes even when the flow is cut off at a co_await.
engine::Task<void> GoodsContent::Drag(engine::Ref<engine::RectTransform> copy) {
    const engine::CancellationToken token = engine::GetCancellationTokenOnDestroy(this);
    // Ends with the flow, also when the cell is destroyed mid-drag.
    struct Guard {
        DragScene scene;
        // True once the flow has cleared isDragging itself. The destructor then leaves the flag
        // alone, since another cell's drag could have set it again.
        bool cleared = false;
        ~Guard() {
            scene.Restore();
            if (!cleared) isDragging = false;
        }
    } guard;
    DragScene& drag = guard.scene;
    drag.copy = copy;
    // Held for the whole drag, so the markers and the final drop test refer to the same goods.
    const IGoodsOds* row = key;

    for (GoodsPlace* place : ActivePlaces()) {
        if (place->AdaptGoods(row)) {
            engine::BoxCollider* collider = place->collider.get();
            // A collider that is already on is not recorded, so it stays on after the drag.
            if (collider && !collider->enabled()) {
                collider->SetEnabled(true);
                drag.placeColliders.emplace_back(collider);
            }
            engine::GameObject* markerObject = Util::Instantiate(PrefabId::PlaceMarker, nullptr);
            // The marker is only a display: a place whose marker could not be made can still take
            // the goods.
            if (PlaceMarker* marker = markerObject ? markerObject->GetComponent<PlaceMarker>() : nullptr) {
                marker->SetMarker(place, row);
                drag.markers.emplace_back(place, engine::Ref<PlaceMarker>(marker));
            }
        } else if (IGoods* standing = place->goods(); standing && standing->colliderEnabled()) {
            // The ray must reach the place behind the goods.
            standing->SetColliderEnabled(false);
            drag.goodsColliders.push_back(standing);
            drag.goodsObjects.emplace_back(standing->gameObject());
        }
    }

    while (GameInput::IsButton(0)) {
        if (engine::RectTransform* shown = drag.copy.get()) {
            shown->SetAnchoredPosition(CopyPosition(GameInput::GetPos(0)));
        }
        TouchTrigger* touching = TouchManager::Instance().touchingObject();
        GoodsPlace* place = touching ? touching->GetComponent<GoodsPlace>() : nullptr;
        // Markers are switched only when the place under the finger changes. Moving off every
        // place makes lastPlace null, so lifting the finger there puts nothing out.
        if (place != drag.lastPlace.get()) {
            if (PlaceMarker* old = drag.MarkerOf(drag.lastPlace.get())) old->SetOverlap(false);
            if (PlaceMarker* now = drag.MarkerOf(place)) now->SetOverlap(true);
            drag.lastPlace = place;
        }
        co_await engine::Yield(engine::FramePhase::Update, token);
    }

    // The finger came up over the last place it touched.
    if (GoodsPlace* place = drag.lastPlace.get(); place && row && place->Location(row)) Placed();
    // The copy and markers go at once, but isDragging stays on for one more frame, so Select
    // ignores a tap reported for the same lift of the finger.
    drag.Restore();
    co_await engine::Yield(engine::FramePhase::Update, token);
    isDragging = false;
    guard.cleared = true;
}

}  // namespace LocalApplication
