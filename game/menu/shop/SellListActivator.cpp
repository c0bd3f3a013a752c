/*
 * Builds and runs the sell tab: the flower grid, the keeper's drop rectangle, and selling whole
 * stacks through a dialog. The normal buttons and select mode both end in ShowSellingDialog, whose
 * confirmation calls SellStacks, which alone changes the save here. Activate fills the grid and
 * publishes the drop rectangle to SellContent, and Deactivate withdraws it and leaves select mode.
 * Select mode works through SellContent's static hooks, which point back at this tab, so they must
 * be cleared before the tab goes out of use.
 */
#include "game/menu/shop/SellListActivator.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/device/CultureInfo.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/core/PrefabId.h"
#include "game/core/ResourceManager.h"
#include "game/core/RxUtil.h"
#include "game/creatures/flowers/FlowerList.h"
#include "game/data/master/FlowerVariationOds.h"
#include "game/data/save/ItemData.h"
#include "game/data/save/SaveDataManager.h"
#include "game/menu/dialogs/AppUtilColors.h"
#include "game/menu/dialogs/AppUtilTutorial.h"
#include "game/menu/items/NewMarkWatch.h"
#include "game/ui/builders/SortButton.h"
#include "game/menu/shop/SellContent.h"
#include "game/prefabs/UiPrefabParts.h"
#include "game/ui/LocalizationText.h"
#include "game/ui/builders/ButtonBuilder.h"
#include "game/ui/builders/ImageBuilder.h"
#include "game/ui/builders/TextBuilder.h"
#include "game/ui/lists/HeavyListBuilder.h"
#include "game/ui/lists/ScrollController.h"
#include "game/ui/windows/DialogBuilder.h"

namespace LocalApplication {

namespace {

SaveDataManager& Store() { return *SaveDataManager::Instance(); }

// The conversion to double is exact up to 2^53, so amounts below that lose no digits.
std::string Grouped(std::int64_t value) {
    return engine::CultureInfo::CurrentCulture().FormatNumber(static_cast<double>(value), 0);
}

// Flower variations share the item id space with other items and start at the offset. If the
// offset were 1000, item 1005 would be variation 5 and item 999 would give null, which callers
// take as not a flower.
const FlowerVariationOds* VariationOfItem(int itemId) {
    if (itemId < FlowerVariationOds::itemIdOffset) return nullptr;
    return FlowerVariationOds::GetData(itemId - FlowerVariationOds::itemIdOffset);
}

bool IsLocked(const FlowerVariationOds& flower) { return Store().IsLockFlower(flower.FlowerId(), flower.Color()); }

engine::RectTransform* RectOf(engine::GameObject* go) {
    return go ? dynamic_cast<engine::RectTransform*>(go->transform()) : nullptr;
}

// A zero size when the scene or its window is absent. Create still gets one grid row from it.
engine::Vector2 WindowSize() {
    ShopScene* shop = ShopScene::ListActivator::scene.get();
    engine::RectTransform* window = shop ? shop->window.get() : nullptr;
    return window ? window->rect().size() : engine::Vector2{};
}

// The silver frame with a grouped amount at its right, as the price frame
// of select mode and of the selling dialog show it.
engine::Text* PriceFrame(engine::Transform* parent, engine::Vector2 anchor, engine::Vector2 position,
                         const std::string& price) {
    auto frame = std::make_shared<ImageBuilder>("frame_silver", false);
    frame->SetSizeBySprite();
    frame->SetAnchor(anchor);
    frame->SetPosition(position);
    frame->SetEventTrigger(false);
    frame->SetParent(parent);
    engine::GameObject* frameObject = frame->Show();
    if (!frameObject) return nullptr;
    TextBuilder text(price, false);
    text.SetAlignment(engine::TextAnchor::MiddleRight);
    text.SetSizeByParent();
    text.SetSize(-45.0f, -10.0f);
    text.SetPosition(12.5f, 0.0f);
    text.enableResizeFotBestFit = true;
    text.SetColor(AppUtil::textColor);
    text.SetParent(frameObject);
    engine::GameObject* textObject = text.Show();
    return textObject ? textObject->GetComponent<engine::Text>() : nullptr;
}

// A full-size holder, so that a mode's controls can be shown or hidden together by switching one
// object.
engine::GameObject* Group(const char* name, engine::GameObject* parent) {
    return UiPrefabParts::Stretched(name, parent->transform())->gameObject();
}

// The corner is both anchor and pivot, so the position is the gap between matching corners: {1, 0}
// with {-10, 10} puts the button 10 in from the right edge and 10 up from the bottom.
engine::GameObject* CornerButton(const char* sprite, engine::GameObject* parent, engine::Vector2 corner,
                                 engine::Vector2 position, std::function<void()> action) {
    ButtonBuilder button;
    button.SetName(sprite);
    button.SetImage(sprite);
    button.SetSizeBySprite();
    button.SetAnchor(corner);
    button.SetPivot(corner);
    button.SetPosition(position);
    button.SetParent(parent);
    button.SetAction([action = std::move(action)](PressButton*) {
        if (action) action();
    });
    return button.Show();
}

}  // namespace

// The same test as in SellableFlowers, but it stops at the first match. The two must agree, or the
// sell-all button would be enabled with nothing to sell.
bool ShopScene::SellListActivator::IsSellable() {
    for (const auto& item : Store().GetItemList()) {
        if (!item || item->Count <= 0) continue;
        const FlowerVariationOds* flower = VariationOfItem(item->ItemId);
        if (flower && !IsLocked(*flower)) return true;
    }
    return false;
}

// Counts are read from the save at the time of the call, so the result is the price of the stacks
// as they stand now. Four flowers at 30 and two at 15 give 120 + 30 = 150.
std::int64_t ShopScene::SellListActivator::GetPrice(const Flowers& flowers) {
    std::int64_t price = 0;
    for (const FlowerVariationOds* flower : flowers) {
        if (!flower) continue;
        price += static_cast<std::int64_t>(flower->SellingPrice()) * Store().GetItemCount(flower->ItemId());
    }
    return price;
}

ShopScene::SellListActivator::Flowers ShopScene::SellListActivator::SellableFlowers() {
    Flowers flowers;
    for (const auto& item : Store().GetItemList()) {
        if (!item || item->Count <= 0) continue;
        const FlowerVariationOds* flower = VariationOfItem(item->ItemId);
        if (flower && !IsLocked(*flower)) flowers.push_back(flower);
    }
    return flowers;
}

std::int64_t ShopScene::SellListActivator::SellStacks(const Flowers& flowers) {
    SaveDataManager& store = Store();
    std::int64_t paid = 0;
    // What is held now is what goes and what is paid: a flower locked or
    // used up since the dialog opened is skipped.
    for (const FlowerVariationOds* flower : flowers) {
        if (!flower || IsLocked(*flower)) continue;
        // Read before the stack is emptied, because the payment is worked out from it. A flower
        // listed twice is paid once, as its second turn finds nothing held.
        const int count = store.GetItemCount(flower->ItemId());
        if (count <= 0) continue;
        store.SetItem(flower, 0, true);
        paid += static_cast<std::int64_t>(flower->SellingPrice()) * count;
    }
    // In the frame of the removals, so one end-of-frame write holds both.
    if (paid > 0) store.SetSilver(static_cast<std::int64_t>(store.GetSilver()) + paid, true);
    return paid;
}

void ShopScene::SellListActivator::Create(engine::GameObject* parent) {
    const engine::Vector2 size = WindowSize();

    // The keeper's drop rectangle: 120 x 150 standing on the window's top
    // edge at 30 % of its width, measured in screen pixels.
    engine::RectTransform* staff = UiPrefabParts::Rect("StaffRect", parent->transform());
    staff->SetAnchorMin({0.3f, 1.0f});
    staff->SetAnchorMax({0.3f, 1.0f});
    staff->SetPivot({0.5f, 0.0f});
    staff->SetSizeDelta({120.0f, 150.0f});
    staff->SetAnchoredPosition({0.0f, 0.0f});
    // The object exists just to be measured and is destroyed right after. The result stays in the
    // tab's own member until Activate copies it to SellContent.
    staffRect = NewMarkWatch::ScreenRect(staff);
    engine::Object::Destroy(staff->gameObject());
    // The static rectangle outlives the tab, so it is also cleared when the parent is destroyed
    // without a Deactivate.
    RxUtil::DoOnDestroy(parent, [] { SellContent::staffRect = {}; });

    ImageBuilder frame("shop_waku", false);
    frame.SetSlicedType();
    frame.SetSizeByParent();
    frame.SetSize(0.0f, -100.0f);
    frame.SetPosition(0.0f, 50.0f);
    frame.SetParent(parent);
    frame.Show();

    filterText = SortButton::BuildFilterText(parent->transform(), 10.0f, -30.0f);
    // The sort handler captures the tab as a plain pointer, so it first checks through this
    // reference that the tab's parent still exists.
    engine::Ref<engine::GameObject> alive(parent);
    const SortButton::Parts sort = SortButton::Build(parent->transform(), [this, alive] {
        if (alive) Sort().Forget();
    });
    sortText = sort.orderText;
    flowerList = &FlowerList::Open(sortText.get(), filterText.get(), true);

    // A row takes 140: a 120 cell and 20 of spacing. A window 700 high leaves 435, which makes 3
    // rows and a grid 3 * 140 + 20 = 440 high. A window too low for one row still gets one.
    const int rows = std::max(1, static_cast<int>((size.y - 265.0f) / 140.0f));
    // Starts empty; Activate supplies the flowers.
    lb = std::make_shared<Grid>(ResourceManager::GetPrefab(PrefabId::SellContent), Grid::DataList{});
    lb->SetUiSize(120.0f, 120.0f);
    lb->SetPosition(0.0f, 70.0f);
    lb->SetHorizontal(true);
    lb->SetPadding(0, 0, 20, 0);
    lb->DisableBg(true);
    lb->SetUiSpacing(10.0f, 20.0f);
    lb->SetConstraintCount(rows);
    lb->SetSize(size.x - 30.0f, static_cast<float>(rows) * 140.0f + 20.0f);
    lb->SetParent(parent);
    if (engine::GameObject* view = lb->Show()) {
        // A dragged flower leaves the grid upwards: nothing may clip it.
        for (engine::RectMask2D* mask : view->GetComponentsInChildren<engine::RectMask2D>(true))
            mask->SetEnabled(false);
    }
    // RewindList moves this content, and EndSelectMode searches it for cells to unpick.
    if (ScrollController* sc = lb->scrollController()) contentsParent = sc->content();

    normalMode = Group("NormalMode", parent);
    selectMode = Group("SelectMode", parent);
    selectMode->SetActive(false);

    // The starting state of both normal buttons. CheckSellable works it out again after a sale.
    const bool sellable = IsSellable();
    // The sell-all list is gathered when the button is pressed, not here, so flowers gained or
    // locked since the tab was built are taken into account. An empty list opens no dialog.
    for (auto [sprite, x, action] : {std::tuple{"icon_matometeuru", -10.0f, std::function<void()>([this] {
                                         const Flowers flowers = SellableFlowers();
                                         if (!flowers.empty()) ShowSellingDialog(sellAllText, flowers);
                                     })},
                                     std::tuple{"icon_fukusuusentaku", -180.0f,
                                                std::function<void()>([this] { StartSelectMode(); })}}) {
        if (engine::GameObject* made = CornerButton(sprite, normalMode.get(), {1.0f, 0.0f}, {x, 10.0f}, action))
            if (auto* b = made->GetComponent<engine::Button>()) b->SetInteractable(sellable);
    }

    priceText = PriceFrame(selectMode->transform(), {1.0f, 0.0f}, {-130.0f, 30.0f}, "0");
    CornerButton("icon_kettei", selectMode.get(), {1.0f, 0.0f}, {-10.0f, 10.0f}, [this] {
        // Confirming with nothing picked acts like cancel.
        if (selectFlowers.empty()) {
            EndSelectMode();
        } else {
            ShowSellingDialog(sellSelectedText, selectFlowers);
        }
    });
    CornerButton("icon_kyanseru", selectMode.get(), {0.0f, 0.0f}, {10.0f, 10.0f}, [this] { EndSelectMode(); });
}

void ShopScene::SellListActivator::Activate() {
    ListActivator::Activate();
    // The list is shared with other screens: bind it to this tab's labels again.
    flowerList = &FlowerList::Open(sortText.get(), filterText.get(), true);
    if (lb) lb->SetData(flowerList->GetFlowerList());
    // From here on a drag can sell; until this line the shared rectangle may be empty and a
    // released copy sells nothing.
    SellContent::staffRect = staffRect;
}

void ShopScene::SellListActivator::Deactivate() {
    // Done on every exit, since the static hooks would otherwise keep calling into a hidden tab
    // and keep drags switched off.
    EndSelectMode();
    SellContent::staffRect = {};
    ListActivator::Deactivate();
}

void ShopScene::SellListActivator::RewindList() {
    if (engine::RectTransform* content = contentsParent.get()) content->SetAnchoredPosition({0.0f, 0.0f});
}

void ShopScene::SellListActivator::CheckSellable() {
    if (lb && flowerList) lb->SetData(flowerList->GetFlowerList(), true);
    const bool sellable = IsSellable();
    if (engine::GameObject* group = normalMode.get()) {
        for (engine::Button* b : group->GetComponentsInChildren<engine::Button>(true)) b->SetInteractable(sellable);
    }
}

// The price shown is that of the moment the dialog opens. SellStacks counts again on confirmation,
// so the amount paid can differ if a stack or a lock has changed meanwhile.
void ShopScene::SellListActivator::ShowSellingDialog(const std::string& text, const Flowers& flowers) {
    const std::int64_t price = GetPrice(flowers);
    auto dialog = std::make_shared<DialogBuilder>(DialogType::YesNo);
    dialog->SetText(text, true);
    dialog->SetSize(600.0f, 450.0f);
    dialog->SetTextOffset(30.0f, -40.0f, -30.0f, 230.0f);
    engine::Ref<engine::GameObject> alive(go.get());
    // The flowers are captured by value: the argument may be selectFlowers itself, which
    // EndSelectMode empties while the dialog's handler still needs its list.
    dialog->SetButtonListener(DialogBuilder::YES, [this, alive, flowers] {
        // Needs no living tab, as SellStacks is static and touches the save alone. The steps that
        // use the tab's own members are guarded by alive.
        SellStacks(flowers);
        auto done = std::make_shared<DialogBuilder>(DialogType::Ok);
        done->SetText(soldText, true);
        // The grid is refreshed when the sold message closes, not at the moment of the sale.
        done->SetOnDestroy([this, alive] {
            if (alive) CheckSellable();
        });
        done->Show();
        if (alive) EndSelectMode();
    });
    engine::GameObject* content = dialog->Show();
    engine::Transform* window = content && content->transform()->childCount() > 0 ? content->transform()->GetChild(0)
                                                                                 : nullptr;
    if (!window) return;
    if (engine::Text* shown = PriceFrame(window, {0.5f, 0.5f}, {0.0f, -20.0f}, Grouped(price))) {
        // The parent of the returned text is the silver frame. As first sibling it is drawn
        // beneath the window's other children and cannot cover them.
        shown->transform()->parent()->SetAsFirstSibling();
    }
}

// The argument limits just which cells are redrawn as unpicked. The list of picks, the hooks and
// the mode are reset in either case, and calling this outside select mode does no harm to that
// state.
void ShopScene::SellListActivator::EndSelectMode(const std::vector<SellContent*>& contents) {
    if (contents.empty()) {
        if (engine::RectTransform* parent = contentsParent.get()) {
            for (SellContent* cell : parent->gameObject()->GetComponentsInChildren<SellContent>(true))
                cell->SetSelected(false);
        }
    } else {
        for (SellContent* cell : contents)
            if (cell) cell->SetSelected(false);
    }
    // Without a click hook, a tap opens the item detail again and StartDrag accepts drags again.
    SellContent::clickAction = nullptr;
    SellContent::checkSelectFunc = nullptr;
    selectFlowers.clear();
    selecting = false;
    if (engine::GameObject* normal = normalMode.get()) normal->SetActive(true);
    if (engine::GameObject* select = selectMode.get()) select->SetActive(false);
    if (engine::Text* price = priceText.get()) price->SetText("0");
}

void ShopScene::SellListActivator::StartSelectMode() {
    // The first tutorial teaches selling by drag, and a click hook would make StartDrag refuse it.
    if (!AppUtil::IsFinishedTutorial()) return;
    if (engine::GameObject* normal = normalMode.get()) normal->SetActive(false);
    if (engine::GameObject* select = selectMode.get()) select->SetActive(true);
    selectFlowers.clear();
    selecting = true;
    // Setting this hook is what turns taps into picks, and it also stops drags while the mode
    // lasts.
    SellContent::clickAction = [this](SellContent* cell) { Pick(cell); };
    // Cells ask this when they are bound, so picks survive a redraw of the grid. It reads the live
    // list, which Pick changes.
    SellContent::checkSelectFunc = [this](const FlowerVariationOds* flower) {
        return std::find(selectFlowers.begin(), selectFlowers.end(), flower) != selectFlowers.end();
    };
}

void ShopScene::SellListActivator::Pick(SellContent* content) {
    const FlowerVariationOds* flower = content ? content->flower() : nullptr;
    // Locked or used-up flowers cannot be picked. SellStacks repeats both checks, because either
    // can change before the sale is confirmed.
    if (!flower || content->IsLocking() || !Store().IsHaveItem(flower->ItemId(), 1)) return;
    const auto found = std::find(selectFlowers.begin(), selectFlowers.end(), flower);
    if (found == selectFlowers.end()) {
        selectFlowers.push_back(flower);
        content->SetSelected(true);
    } else {
        selectFlowers.erase(found);
        content->SetSelected(false);
    }
    // The total is worked out afresh from the picks instead of adding or subtracting one stack, so
    // it follows the current counts and returns to 0 when the last pick is removed.
    if (engine::Text* price = priceText.get()) price->SetText(Grouped(GetPrice(selectFlowers)));
}

engine::Task<void> ShopScene::SellListActivator::Sort() {
    if (!flowerList) co_return;
    engine::Ref<engine::GameObject> alive(go.get());
    engine::Task<FlowerList::Flowers> sorting = flowerList->OpenSortWindow();
    FlowerList::Flowers flowers = co_await sorting;
    // The tab may have gone while the sort window was open, so alive is tested before the member
    // lb is read.
    if (alive && lb) lb->SetData(std::move(flowers));
}

}  // namespace LocalApplication
