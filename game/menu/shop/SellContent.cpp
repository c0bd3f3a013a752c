/*
 * Runs one sell cell: it draws the flower bound to it, answers taps and carries a drag through to
 * the sale. ChangeContent redraws the cell from the save and the select-mode hooks. StartDrag
 * decides whether a press becomes a drag and makes the copy, then DragCopy follows the finger and
 * sells one flower if it is released over the keeper. The copy, the drop rectangle and the
 * select-mode hooks are static, so a drag or a mode change affects the whole grid.
 */
#include "game/menu/shop/SellContent.h"

#include <memory>
#include <string>

#include "engine/async/FrameWaits.h"
#include "engine/async/ObjectWaits.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/SoundManager.h"
#include "game/core/UtilScene.h"
#include "game/core/input/GameInput.h"
#include "game/data/master/FlowerVariationOds.h"
#include "game/data/save/SaveDataManager.h"
#include "game/menu/dialogs/AppUtilItemDetail.h"
#include "game/menu/dialogs/AppUtilTutorial.h"
#include "game/menu/items/ItemCellParts.h"
#include "game/menu/items/NewMarkWatch.h"
#include "game/menu/shop/ShopScene.h"
#include "game/ui/UtilSafeArea.h"
#include "game/ui/SafeAreaResize.h"

namespace LocalApplication {

namespace {

// The selling lesson's amount: with exactly this much silver before the
// first tutorial ends, only a drag sells.
constexpr int kLessonSilver = 40;
constexpr engine::Color kPicked{0.5f, 0.5f, 0.5f, 1.0f};
constexpr engine::Color kCopyTint{0.8f, 0.8f, 0.8f, 1.0f};

SaveDataManager& Store() { return *SaveDataManager::Instance(); }

engine::RectTransform* RectOf(engine::Component* component) {
    return component ? dynamic_cast<engine::RectTransform*>(component->transform()) : nullptr;
}

// The safe area's lower left corner on the screen and its scale.
engine::RectTransform* SafeAreaRect() {
    SafeAreaResize* safeArea = Util::GetSafeArea();
    return safeArea ? RectOf(safeArea) : nullptr;
}

// Turns a screen point into an anchored position for a child anchored at the safe area's lower
// left corner, which is corner 0. With that corner at (0, 60) and a scale of 2, the screen point
// (200, 260) becomes (100, 100).
engine::Vector2 SafeAreaPoint(engine::RectTransform* safeArea, engine::Vector2 screen) {
    engine::Vector3 corners[4];
    safeArea->GetWorldCorners(corners);
    const engine::Vector3 scale = safeArea->lossyScale();
    return {(screen.x - corners[0].x) / scale.x, (screen.y - corners[0].y) / scale.y};
}

}  // namespace

bool SellContent::IsLocking() const {
    const engine::GameObject* lock = lockIcon.get();
    return lock && lock->activeSelf();
}

void SellContent::SetSelected(bool isSelected) {
    if (engine::GameObject* mark = selectImage.get()) mark->SetActive(isSelected);
    if (engine::Image* icon = image.get()) icon->SetColor(isSelected ? kPicked : engine::Color::white());
}

void SellContent::UpdateCount() {
    engine::Text* text = countText.get();
    if (text && key) text->SetText(ItemCellParts::CountText(Store().GetItemCount(key->ItemId())));
}

// Click gives up when this holds. StartDrag tests the same amount the other way round, so during
// the tutorial any other amount refuses the drag and leaves the tap working.
bool SellContent::IsTutorialDragOnly() {
    return !AppUtil::IsFinishedTutorial() && Store().GetSilver() == kLessonSilver;
}

void SellContent::ChangeContent() {
    if (!key) return;
    ItemCellParts::ShowIcon(image.get(), *key);
    if (engine::GameObject* lock = lockIcon.get()) lock->SetActive(Store().IsLockFlower(key->FlowerId(), key->Color()));
    UpdateCount();
    // Asked again on each binding, so a picked flower is still marked when it appears in another
    // cell. Outside select mode the hook is empty and the cell is drawn unpicked.
    SetSelected(checkSelectFunc && checkSelectFunc(key));
    // The whole screen is the visible area: the sell grid clips nothing.
    NewMarkWatch::Restart(cancelSource, RectOf(this), newImage.get(), *key, [] {
        engine::GameObject* main = Util::GetMainCanvasObject(false);
        return main ? NewMarkWatch::ScreenRect(dynamic_cast<engine::RectTransform*>(main->transform())) : engine::Rect{};
    });
}

void SellContent::CancelNewMark() { NewMarkWatch::Cancel(cancelSource); }

void SellContent::OnDestroy() { CancelNewMark(); }

void SellContent::Click() {
    // copyImage is shared by the cells, so a drag running from one of them blocks taps on the
    // others too.
    if (!pointing || copyImage || !key) return;
    if (IsTutorialDragOnly()) return;
    SoundManager::Instance()->PlaySe("se01_sentaku");
    // In select mode the tap belongs to the tab, and the item detail stays shut.
    if (clickAction) {
        clickAction(this);
        return;
    }
    engine::RectTransform* detail = AppUtil::OpenItemDetail(key, countText.get());
    if (detail) WatchLock(detail->gameObject()).Forget();
}

// Compares the icon with the save once a frame while the detail is open, so a lock changed there
// shows in the cell at once. The loop ends when the detail is gone, and the token stops it if the
// cell is destroyed first.
engine::Task<void> SellContent::WatchLock(engine::Ref<engine::GameObject> detail) {
    engine::CancellationToken token = engine::GetCancellationTokenOnDestroy(this);
    while (detail) {
        if (engine::GameObject* lock = lockIcon.get(); lock && key) {
            const bool locked = Store().IsLockFlower(key->FlowerId(), key->Color());
            if (lock->activeSelf() != locked) lock->SetActive(locked);
        }
        co_await engine::NextFrame(engine::FramePhase::Update, token);
    }
}

bool SellContent::StartDrag(engine::PointerEventData& eventData) {
    // The press goes on as a drag or a scroll, never as a tap of the button.
    if (engine::Button* b = button.get()) b->OnPointerUp(eventData);
    // A locked flower cannot be lifted, and a copy still on screen refuses a second drag.
    if (!key || IsLocking() || copyImage || !GameInput::IsButton()) return false;
    if (!Store().IsHaveItem(key->ItemId(), 1)) return false;
    if (!AppUtil::IsFinishedTutorial() && Store().GetSilver() != kLessonSilver) return false;
    if (clickAction) return false;

    engine::RectTransform* safeArea = SafeAreaRect();
    engine::Image* icon = image.get();
    engine::RectTransform* iconRect = RectOf(icon);
    if (!safeArea || !iconRect) return false;
    // Only a finger leaving the cell upwards lifts the flower; sideways and
    // downwards the grid scrolls.
    const engine::Vector2 finger = eventData.position;
    // The icon's upper edge in screen pixels, taking the cell's position as its middle. With the
    // cell at y 300, an icon 100 high and a scale of 2, the edge is 300 + 50 * 2 = 400: a finger
    // at 400 is refused and one at 401 lifts the flower.
    const float top = transform()->position().y + iconRect->sizeDelta().y / 2.0f * safeArea->lossyScale().y;
    if (finger.y <= top) return false;

    engine::GameObject* copyObject = engine::GameObject::Create<engine::RectTransform>("SellCopy", safeArea);
    auto* copy = static_cast<engine::RectTransform*>(copyObject->transform());
    copy->SetAnchorMin({0.0f, 0.0f});
    copy->SetAnchorMax({0.0f, 0.0f});
    copy->SetSizeDelta(iconRect->sizeDelta());
    copy->SetAnchoredPosition(SafeAreaPoint(safeArea, finger));
    auto* copyImageGraphic = copyObject->AddComponent<engine::Image>();
    copyImageGraphic->SetSprite(icon->sprite());
    copyImageGraphic->SetColor(icon->color() * kCopyTint);
    // The copy sits under the finger and must not catch the pointer itself.
    copyImageGraphic->SetRaycastTarget(false);
    // Stored before the task starts, because DragCopy clears it when it ends.
    copyImage = copy;
    DragCopy(copy).Forget();
    return true;
}

engine::Task<void> SellContent::DragCopy(engine::Ref<engine::RectTransform> copy) {
    engine::CancellationToken token = engine::GetCancellationTokenOnDestroy(this);
    // Holds the last position read while the button was down. The drop is judged by it, not by a
    // position read after the release.
    engine::Vector2 last = GameInput::GetPos();
    while (GameInput::IsButton()) {
        last = GameInput::GetPos();
        engine::RectTransform* safeArea = SafeAreaRect();
        if (engine::RectTransform* shown = copy.get(); shown && safeArea)
            shown->SetAnchoredPosition(SafeAreaPoint(safeArea, last));
        co_await engine::NextFrame(engine::FramePhase::Update, token);
    }
    const FlowerVariationOds* flower = key;
    // The stock is checked again here, since the check in StartDrag was made when the drag began.
    if (flower && staffRect.Contains(last) && Store().IsHaveItem(flower->ItemId(), 1)) {
        SaveDataManager& store = Store();
        // Removal and payment in one frame: one end-of-frame write holds both.
        store.AddItem(flower, -1, true);
        // Widened before the addition, so the sum is made in 64 bits.
        store.SetSilver(static_cast<std::int64_t>(store.GetSilver()) + flower->SellingPrice(), true);
        UpdateCount();
        SoundManager::Instance()->PlaySe("se05_buy");
        if (ShopScene* shop = Util::GetMain<ShopScene>()) {
            shop->SetSellStaffAnime();
            shop->CheckSellable();
        }
    }
    // Hidden at once but destroyed a frame later. Until then copyImage stays set, so a click that
    // comes with the release is ignored by Click.
    if (engine::RectTransform* shown = copy.get()) shown->SetLocalScale({0.0f, 0.0f, 0.0f});
    co_await engine::NextFrame(engine::FramePhase::Update, token);
    if (engine::RectTransform* shown = copy.get()) engine::Object::Destroy(shown->gameObject());
    copyImage = nullptr;
    pointing = false;
}

}  // namespace LocalApplication
