/*
 * Shows one dish and turns touches on it into changes of the saved feed list. A press arms the
 * drag, the drag's start makes the copy and blanks the dishes concerned, and its end either takes
 * the feeds back through FeedBox or restores the pictures. Ticked dishes and the feed coming from
 * the list are static, so all dishes of the row share them and a drag that starts on one ticked
 * dish moves the whole selection. feedData decides whether a dish counts as filled, while the
 * sprite only follows it.
 */
#include "game/creatures/feeding/FeedDish.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "game/core/ResourceManager.h"
#include "game/core/SoundId.h"
#include "game/core/SoundManager.h"
#include "game/core/UtilScene.h"
#include "game/core/UtilSize.h"
#include "game/core/input/GameInput.h"
#include "game/creatures/feeding/FeedBox.h"
#include "game/creatures/feeding/FeedCopy.h"
#include "game/data/master/FlowerVariationOds.h"
#include "game/data/save/SaveDataManager.h"
#include "game/menu/dialogs/MasterSprite.h"
#include "game/ui/SafeAreaResize.h"
#include "game/ui/UtilSafeArea.h"
#include "game/ui/builders/BuilderSprite.h"
#include "game/ui/windows/UIUtilObject.h"

namespace LocalApplication {
namespace {

constexpr engine::Color kTickedTint{0.5f, 0.5f, 0.5f, 1.0f};

FeedBox* SceneBox() { return engine::Object::FindObjectOfType<FeedBox>(); }

// Without a sprite the full icon box is used, so the dish keeps a usable size.
engine::Vector2 FittedSize(const std::shared_ptr<engine::Sprite>& sprite) {
    if (!sprite) return FeedDish::iconSize;
    return Util::CalcInscribedSize(BuilderSprite::PixelSize(*sprite), FeedDish::iconSize);
}

}  // namespace

// Loaded on first use and then shared by every dish until ResetStatics drops it.
std::shared_ptr<engine::Sprite> FeedDish::emptySprite() {
    if (!empty_) empty_ = ResourceManager::GetSprite(EmptySpriteName);
    return empty_;
}

void FeedDish::EndRecovery() { selectingList_.clear(); }

// The band is given in canvas units and the touch is compared in screen units, hence the scale.
// With a safe area starting at 40 and a scale of 2, touches below 40 + 150 * 2 = 340 are in the
// band.
bool FeedDish::isRecoveryArea() {
    SafeAreaResize* safe = Util::GetSafeArea();
    const float bottom = safe ? safe->safeArea.y : 0.0f;
    const float scale = safe ? safe->transform()->lossyScale().y : 1.0f;
    return GameInput::GetPos(0).y < bottom + RecoveryBand * scale;
}

int FeedDish::position() const { return transform()->GetSiblingIndex(); }

// With dishes 0 and 2 filled and 1 empty, the order is 0, 2, 1.
bool FeedDish::operator<(const FeedDish& other) const {
    if (ExistsFeed() != other.ExistsFeed()) return ExistsFeed();
    return position() < other.position();
}

std::vector<FeedDish*> FeedDish::SortedDishes() {
    std::vector<FeedDish*> dishes;
    for (engine::GameObject* go : engine::GameObject::FindGameObjectsWithTag(Tag)) {
        if (auto* dish = go->GetComponent<FeedDish>()) dishes.push_back(dish);
    }
    std::stable_sort(dishes.begin(), dishes.end(), [](const FeedDish* a, const FeedDish* b) { return *a < *b; });
    return dishes;
}

bool FeedDish::IsChecked() const {
    return std::any_of(selectingList_.begin(), selectingList_.end(),
                       [this](const engine::Ref<FeedDish>& d) { return d.get() == this; });
}

// The tag is what SortedDishes searches for, and image must be found before Set, which writes the
// empty picture into it.
void FeedDish::Awake() {
    gameObject()->SetTag(Tag);
    SetPosition();
    image = gameObject()->GetComponent<engine::Image>();
    Set(-1);
}

// Takes the dish out of the shared selection, along with entries whose dish is already gone, so
// that no later drag counts them.
void FeedDish::OnDestroy() {
    std::erase_if(selectingList_, [this](const engine::Ref<FeedDish>& d) { return !d || d.get() == this; });
}

// A negative id empties the dish, and an id without feed data ends up empty as well. Only this
// dish's view changes here; saving is left to the caller.
void FeedDish::Set(int feedId) {
    if (feedId < 0) {
        sprite = emptySprite();
        feedData = nullptr;
    } else {
        feedData = FlowerVariationOds::GetFeedData(feedId);
        const std::optional<SpriteName> name = feedData ? feedData->ItemIcon() : std::nullopt;
        sprite = name ? MasterSprite(*name) : emptySprite();
    }
    if (engine::Image* img = image.get()) {
        img->SetSprite(sprite);
        if (auto* rt = dynamic_cast<engine::RectTransform*>(img->transform())) rt->SetSizeDelta(FittedSize(sprite));
    }
    UnsetCheck();
}

void FeedDish::SetPosition() {
    auto* rt = dynamic_cast<engine::RectTransform*>(transform());
    SaveDataManager* store = SaveDataManager::Instance();
    if (!rt || !store) return;
    // At least 1, so a dish count of zero cannot lead to a division by zero.
    const int n = std::max(store->GetDishCount(), 1);
    // Centres the dish in its share of the row: of 5 dishes, position 0 lands at 0.5 / 5 = 0.1 of
    // the width and position 2 at 2.5 / 5 = 0.5.
    const float x = (static_cast<float>(position()) + 0.5f) / static_cast<float>(n);
    rt->SetAnchorMin({x, 0.5f});
    rt->SetAnchorMax({x, 0.5f});
    rt->SetAnchoredPosition({0.0f, 0.0f});
}

// Resets only the look. The dish stays in selectingList_, so code that really unticks it must
// remove it there too.
void FeedDish::UnsetCheck() {
    if (engine::Image* img = image.get()) img->SetColor(engine::Color::white());
    if (engine::GameObject* mark = checkMark.get()) mark->SetActive(false);
}

// The mark is built at the first tick and afterwards only switched on and off, so repeated ticking
// adds no further objects.
void FeedDish::SetCheck() {
    if (engine::Image* img = image.get()) img->SetColor(kTickedTint);
    if (engine::GameObject* mark = checkMark.get()) {
        mark->SetActive(true);
        return;
    }
    const auto tick = ResourceManager::GetSprite(CheckSpriteName);
    engine::GameObject* mark = UIUtil::CreateEmpty("CheckMark", transform());
    auto* rt = mark ? dynamic_cast<engine::RectTransform*>(mark->transform()) : nullptr;
    if (!rt) return;
    rt->SetAnchorMin({1.0f, 1.0f});
    rt->SetAnchorMax({1.0f, 1.0f});
    rt->SetAnchoredPosition({0.0f, 0.0f});
    rt->SetSizeDelta(tick ? BuilderSprite::PixelSize(*tick) : engine::Vector2(40.0f, 40.0f));
    auto* checkImage = mark->AddComponent<engine::Image>();
    checkImage->SetSprite(tick);
    checkImage->SetRaycastTarget(false);
    checkMark = mark;
}

// Only the Image changes; the sprite and feedData fields stay as they are, and that is how EndDrag
// can put the picture back.
void FeedDish::BeginDrag() {
    if (engine::Image* img = image.get()) {
        img->SetSprite(emptySprite());
        if (auto* rt = dynamic_cast<engine::RectTransform*>(img->transform())) rt->SetSizeDelta(FittedSize(sprite));
    }
    UnsetCheck();
}

void FeedDish::EndDrag() {
    if (engine::Image* img = image.get()) img->SetSprite(sprite);
    // BeginDrag removed the tint and the mark, so a dish that is still selected gets them again.
    if (IsChecked()) SetCheck();
}

void FeedDish::RecoveryFeed(FeedBox* box) {
    if (box && feedData) box->RecoveryFeed(position(), feedData);
}

void FeedDish::OnPointerDown(engine::PointerEventData&) {
    // A press arms a drag only on a filled dish, and only while no feed is being dragged from the
    // list.
    pointing = ExistsFeed() && !currentFeed_ && GameInput::IsButton();
}

// Fills an empty dish when a feed from the list is dragged over it. A filled dish is left alone,
// so entering it again uses up nothing more.
void FeedDish::OnPointerEnter(engine::PointerEventData&) {
    const IFeedOds* dragged = currentFeed_;
    if (ExistsFeed() || !dragged) return;
    SaveDataManager* store = SaveDataManager::Instance();
    if (!store) return;
    // A default feed is exempt from the stock check; any other needs at least one in store.
    if (!dragged->IsDefault() && !store->IsHaveItem(dragged->ItemId(), 1)) return;
    // A room index of 0 or more selects that room's list, a negative one the place's own list.
    const int room = FeedBox::PlaceRoom();
    const bool added = room >= 0 ? store->AddRoomFeed(room, dragged->ItemId(), true)
                                 : store->AddPlaceFeed(dragged->ItemId(), true);
    if (!added) return;
    SoundManager::Instance()->PlaySe(SoundId::se09_tane);
    // Stock goes down only after the save has accepted the feed, so a refused add costs the player
    // nothing.
    store->AddItem(dragged, -1, true);
    Set(dragged->ItemId());
}

void FeedDish::OnPointerClick(engine::PointerEventData&) {
    if (!ExistsFeed()) return;
    if (IsChecked()) {
        std::erase_if(selectingList_, [this](const engine::Ref<FeedDish>& d) { return d.get() == this; });
        UnsetCheck();
    } else {
        // Appending keeps the selection in ticking order.
        selectingList_.emplace_back(this);
        SetCheck();
    }
}

void FeedDish::OnBeginDrag(engine::PointerEventData&) {
    if (!pointing) return;
    pointing = false;
    // Dead entries go first: otherwise they could make the selection look non-empty, and the loop
    // below calls each dish without checking it.
    std::erase_if(selectingList_, [](const engine::Ref<FeedDish>& d) { return !d; });
    if (!ExistsFeed() || !GameInput::IsButton()) return;
    // While dishes are ticked, only a ticked one can start the drag. Returning here leaves copy
    // null, which OnEndDrag takes to mean that nothing was dragged.
    if (!selectingList_.empty() && !IsChecked()) return;
    if (FeedBox* box = SceneBox()) box->SetRecoveryArea(true);
    engine::Vector2 size = iconSize;
    if (auto* rt = image ? dynamic_cast<engine::RectTransform*>(image->transform()) : nullptr) size = rt->sizeDelta();
    copy = FeedCopy::Create(sprite, size);
    if (selectingList_.empty()) {
        BeginDrag();
    } else {
        for (const auto& dish : selectingList_) dish->BeginDrag();
    }
}

void FeedDish::OnDrag(engine::PointerEventData&) { FeedCopy::Follow(copy.get()); }

void FeedDish::OnEndDrag(engine::PointerEventData&) {
    FeedBox* box = SceneBox();
    // Comes before the copy check, so the band is switched off even when no copy was made.
    if (box) box->SetRecoveryArea(false);
    if (!copy) return;
    if (ExistsFeed() && isRecoveryArea() && box) {
        if (!selectingList_.empty()) {
            // Each take-back repacks the row, so each dish reads its place anew.
            const std::vector<engine::Ref<FeedDish>> ticked = selectingList_;
            // Walks a copy of the selection, so the loop stays valid even if the shared list
            // changes during a take-back.
            for (const auto& dish : ticked) {
                if (dish) dish->RecoveryFeed(box);
            }
            selectingList_.clear();
        } else {
            RecoveryFeed(box);
        }
    } else if (!selectingList_.empty()) {
        for (const auto& dish : selectingList_) {
            if (dish) dish->EndDrag();
        }
    } else {
        EndDrag();
    }
    if (copy) engine::Object::Destroy(copy->gameObject());
    copy = nullptr;
}

// Swaps the contents of two filled dishes while the dish objects keep their places. A selection
// blocks this, since several dishes cannot be swapped with one.
void FeedDish::OnDrop(engine::PointerEventData& eventData) {
    if (!selectingList_.empty() || !ExistsFeed()) return;
    engine::GameObject* draggedObject = eventData.pointerDrag();
    FeedDish* dragged = draggedObject ? draggedObject->GetComponent<FeedDish>() : nullptr;
    if (!dragged || dragged == this || !dragged->ExistsFeed()) return;
    // Both ids are read before either Set, because Set replaces feedData and the first id would be
    // lost.
    const int mine = feedData->ItemId();
    const int theirs = dragged->feedData->ItemId();
    dragged->Set(mine);
    Set(theirs);
    SaveDataManager* store = SaveDataManager::Instance();
    if (!store) return;
    const int room = FeedBox::PlaceRoom();
    if (room >= 0) {
        store->SwapRoomFeed(room, position(), dragged->position(), true);
    } else {
        store->SwapPlaceFeed(position(), dragged->position(), true);
    }
}

void FeedDish::ResetStatics() {
    currentFeed_ = nullptr;
    selectingList_.clear();
    empty_.reset();
}

}  // namespace LocalApplication
