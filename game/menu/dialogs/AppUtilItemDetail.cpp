/*
 * Builds the popup that shows one item. OpenItemDetail gathers the item, its held count and the
 * caller's label into a shared ItemDetailState, opens the popup, adds the common header, and then
 * branches: a flower variation gets price, sell, lock and picture book controls, while other items
 * get their description and, for a mix ticket, a mix button. The held count is a reactive
 * property, so a write to it refreshes the header's label and the flower's buttons. The window's
 * destroy callback holds the state, and the flower's sell and lock controls reach it only through
 * weak pointers.
 */
#include "game/menu/dialogs/AppUtilItemDetail.h"

#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "game/core/CompositeFormat.h"
#include "game/core/ResourceManager.h"
#include "game/core/RxUtil.h"
#include "game/core/UtilScene.h"
#include "game/core/scenes/SceneLoader.h"
#include "game/creatures/hooks/CareHooks.h"
#include "game/data/master/FlowerVariationOds.h"
#include "game/data/master/IItemOds.h"
#include "game/data/master/ItemOds.h"
#include "game/data/save/SaveDataManager.h"
#include "game/menu/dialogs/AppUtilColors.h"
#include "game/menu/dialogs/AppUtilItemDetailSpotlight.h"
#include "game/menu/dialogs/AppUtilBuy.h"
#include "game/menu/dialogs/AppUtilItemDetailState.h"
#include "game/menu/dialogs/IItemDetailOwner.h"
#include "game/menu/dialogs/MasterSprite.h"
#include "game/menu/dialogs/RoomChooserSpotlight.h"
#include "game/ui/builders/ButtonBuilder.h"
#include "game/ui/builders/ImageBuilder.h"
#include "game/ui/builders/TextBuilder.h"
#include "game/ui/builders/ToggleBuilder.h"
#include "game/ui/windows/DialogBuilder.h"
#include "game/ui/windows/UIUtilPopup.h"

namespace LocalApplication::AppUtil {
namespace {

constexpr float kFlowerWindowSide = 500.0f;
constexpr float kItemWindowSide = 600.0f;
constexpr float kFadeSeconds = 0.2f;
constexpr int kMixTicketType = 3;
// The player's own creature in the name table.
constexpr int kOwnChara = -1;
// AskMix fills {0} with the creature's name from the save; when the save has no name, no argument
// is added.
constexpr const char* kMixQuestion = "ミックスチケットを使用して\n{0}の\nカラーを変更しますか?";

// Shows a sprite at its own size that takes no touches. The result may be null, so a caller that
// hangs something under it must test it first, as ShowSellingPrice does.
engine::GameObject* ShowImage(const std::string& sprite, engine::Vector2 anchor, engine::Vector2 position,
                              engine::RectTransform* window) {
    ImageBuilder image(sprite, false);
    image.SetSizeBySprite();
    image.NonRaycastTarget(true);
    image.SetAnchor(anchor);
    image.SetPosition(position);
    image.SetParent(window);
    return image.Show();
}

// Needs state.item set and itemCount already loaded, because the label's first text is read
// straight from the property and later texts come through the subscription.
void ShowHeader(ItemDetailState& state, engine::RectTransform* window) {
    UIUtil::CreateWindowTitle("waku2", state.item->Name(), 450.0f, -50.0f, window);
    ShowImage("waku", {0.5f, 1.0f}, {0.0f, -210.0f}, window);

    ImageBuilder icon;
    // An item without an icon name still gets its picture object, only with no sprite set on it.
    if (const std::optional<SpriteName> name = state.item->ItemIcon()) icon.SetSprite(MasterSprite(*name), false);
    icon.SetSizeBySprite(130.0f, 130.0f);
    icon.NonRaycastTarget(true);
    icon.SetPivot(0.5f, 0.0f);
    icon.SetAnchor(0.5f, 1.0f);
    icon.SetPosition(0.0f, -260.0f);
    icon.SetParent(window);
    icon.Show();

    TextBuilder count(FormatCount(state.itemCount.Value(), true), false);
    count.SetAnchor(0.5f, 1.0f);
    count.SetPosition(125.0f, -245.0f);
    count.SetFontSize(40);
    count.SetAlignment(engine::TextAnchor::MiddleLeft);
    count.SetColor(textColor);
    // Up to 999 fit at full size; a longer count shrinks inside the window.
    count.SetPivot(0.0f, 0.5f);
    // With the pivot on the left edge the label runs from x 70 to 70 + 170 = 240 right of the
    // middle, which stays inside even the 500-wide flower window, whose edge lies at 250.
    count.SetPosition(70.0f, -245.0f);
    count.SetSize(170.0f, 60.0f);
    count.ResizeForBestFit();
    count.SetParent(window);
    if (auto* text = count.Show<engine::Text>()) {
        const engine::Ref<engine::Text> label = text;
        // The observer is tied to the label's object and also holds it through a handle, so a
        // count change that arrives after the label has gone does nothing.
        state.itemCount.Subscribe([label](const int& held) {
            if (engine::Text* shown = label.get()) shown->SetText(FormatCount(held, true));
        }).AddTo(text->gameObject());
    }
}

void ShowSellingPrice(const FlowerVariationOds& flower, engine::RectTransform* window) {
    engine::GameObject* frame = ShowImage("frame_silver", {0.5f, 0.5f}, {0.0f, -45.0f}, window);
    // The price takes its size from the frame, so without a frame there is nothing to lay it out
    // in and the price is left out.
    if (!frame) return;
    TextBuilder price(PriceText(flower.SellingPrice()), false);
    price.SetSizeByParent();
    price.SetOffset(0.0f, 0.0f, -10.0f, 0.0f);
    price.SetAlignment(engine::TextAnchor::MiddleRight);
    price.SetFontSize(30);
    price.SetColor(textColor);
    price.ResizeForBestFit();
    price.SetParent(frame);
    price.Show();
}

// Applies a lock change everywhere it shows: state, sell button, toggle picture, save, and last
// the scene, which therefore finds the new lock already saved. isLock has to be written here
// because the count observer in ShowFlowerControls reads it. Unlocking does not by itself enable
// selling: with a count of 0 the button stays disabled.
void SetLock(const std::shared_ptr<ItemDetailState>& state, bool on) {
    state->isLock = on;
    if (PressButton* sell = state->sellButton.get()) sell->SetInteractable(!on && state->itemCount.Value() > 0);
    if (engine::Toggle* toggle = state->lockToggle.get()) {
        if (engine::Image* image = toggle->image()) {
            image->SetSprite(ResourceManager::GetSprite(lockImages(on)));
            image->SetNativeSize();
        }
    }
    SaveDataManager::Instance()->SetLockFlower(state->flower->FlowerId(), state->flower->Color(), on, true);
    if (auto* owner = Util::GetMain<IItemDetailOwner>()) owner->OnItemDetailLockChanged();
}

// Call only with state->flower set. The lock is read from the save on each opening, and sellButton
// and lockToggle are filled in here for SetLock, the count observer and the lesson's spotlight.
void ShowFlowerControls(const std::shared_ptr<ItemDetailState>& state, engine::RectTransform* window) {
    const FlowerVariationOds& flower = *state->flower;
    ShowSellingPrice(flower, window);
    state->isLock = SaveDataManager::Instance()->IsLockFlower(flower.FlowerId(), flower.Color());
    const bool held = state->itemCount.Value() > 0;

    ButtonBuilder sell;
    sell.SetName(kSellButtonName);
    sell.SetImage("item_icon_uru");
    sell.SetSizeBySprite();
    sell.SetAnchor(0.5f, 0.0f);
    sell.SetPosition(100.0f, 120.0f);
    // Selling needs a held flower that is not locked. SetLock and the count observer below apply
    // the same rule, so a change to it belongs in all three places.
    sell.SetInteractable(held && !state->isLock);
    sell.SetAction([weak = std::weak_ptr<ItemDetailState>(state)] {
        if (auto open = weak.lock()) OpenSellWindow(open);
    });
    sell.SetParent(window);
    state->sellButton = sell.Show<PressButton>();

    ToggleBuilder lock;
    lock.SetImage(lockImages(state->isLock));
    lock.SetSizeBySprite();
    lock.SetAnchor(0.5f, 1.0f);
    lock.SetPivot(0.5f, 0.0f);
    lock.SetPosition(-185.0f, -135.0f);
    lock.SetInteractable(held);
    lock.SetAction([weak = std::weak_ptr<ItemDetailState>(state)](bool on) {
        if (auto open = weak.lock()) SetLock(open, on);
    });
    lock.SetParent(window);
    // The toggle starts in the same state as its sprite; later pictures are swapped by SetLock.
    engine::Toggle* toggle = ToggleBuilder::DropCheckMark(lock.Show(state->isLock));
    state->lockToggle = toggle;

    // The sell button and the lock follow the count a sale leaves.
    if (toggle) {
        const std::weak_ptr<ItemDetailState> weak = state;
        // The property lives inside the state, so a strong capture here would make the state keep
        // itself alive. A count of 3 on a locked flower leaves the toggle usable and the sell
        // button disabled; a count of 0 disables both.
        state->itemCount.Subscribe([weak](const int& count) {
            auto open = weak.lock();
            if (!open) return;
            if (engine::Toggle* shown = open->lockToggle.get()) shown->SetInteractable(count != 0);
            if (PressButton* sellButton = open->sellButton.get()) {
                sellButton->SetInteractable(count > 0 && !open->isLock);
            }
        }).AddTo(toggle->gameObject());
    }

    ButtonBuilder book;
    book.SetImage("item_icon_zukan");
    book.SetSizeBySprite();
    book.SetAnchor(0.5f, 0.0f);
    book.SetPosition(-100.0f, 120.0f);
    book.SetAction([entry = state->flower] {
        // The hook may be unset, and then a press does nothing.
        if (CareHooks::openIllustrationEntry) CareHooks::openIllustrationEntry(entry);
    });
    book.SetParent(window);
    book.Show();
}

void AskMix() {
    auto dialog = std::make_shared<DialogBuilder>(DialogType::YesNo);
    dialog->SetText(kMixQuestion, true);
    if (auto name = SaveDataManager::Instance()->GetCharaName(kOwnChara)) dialog->AddTextArg(name);
    // Only the yes button gets a listener here, so the scene changes on that answer alone.
    dialog->SetButtonListener(DialogBuilder::YES, [] { SceneLoader::LoadScene("Mix", kFadeSeconds); });
    dialog->Show();
}

void ShowItemDetail(const ItemDetailState& state, engine::RectTransform* window) {
    ImageBuilder frame("waku3", false);
    frame.SetSize(500.0f, 180.0f);
    frame.SetPosition(0.0f, -105.0f);
    frame.NonRaycastTarget(true);
    frame.SetParent(window);
    frame.Show();

    // An item that is not an ItemOds row casts to null and counts as no mix ticket.
    const auto* row = dynamic_cast<const ItemOds*>(state.item);
    const bool isMixTicket = row && row->ItemType() == kMixTicketType;
    TextBuilder detail(state.item->Detail());
    if (isMixTicket) {
        if (auto name = SaveDataManager::Instance()->GetCharaName(kOwnChara)) detail.AddTextArg(name);
    }
    detail.SetPosition(0.0f, -40.0f);
    detail.SetPivot(0.5f, 1.0f);
    detail.SetSize(430.0f, 145.0f);
    detail.ResizeForBestFit();
    detail.SetAlignment(engine::TextAnchor::UpperCenter);
    detail.SetFontSize(25);
    detail.SetColor(textColor);
    detail.SetParent(window);
    detail.Show();

    if (!isMixTicket) return;
    ButtonBuilder mix;
    mix.SetImage("icon_mix");
    mix.SetSizeBySprite();
    mix.SetAnchor(0.5f, 0.0f);
    mix.SetPosition(235.0f, 70.0f);
    // Asked of the save once, while the window is built: without a ticket in hand the button is
    // shown but disabled.
    mix.SetInteractable(SaveDataManager::Instance()->IsHaveItem(state.item->ItemId(), 1));
    mix.SetAction(&AskMix);
    mix.SetParent(window);
    mix.Show();
}

}  // namespace

std::string lockImages(bool isLock) { return isLock ? "key_icon_2" : "key_none"; }

std::string FormatCount(std::int64_t count, bool withBlank) {
    const CompositeFormat::Argument args[] = {count};
    return CompositeFormat::Format(withBlank ? "× {0:N0}" : "×{0:N0}", args);
}

engine::RectTransform* OpenItemDetail(const IItemOds* item, engine::Text* countText) {
    if (!item) return nullptr;
    engine::Unmask* lesson = RoomChooserSpotlight::FindLessonSpotlight();
    auto state = std::make_shared<ItemDetailState>();
    state->item = item;
    state->flower = dynamic_cast<const FlowerVariationOds*>(item);
    state->countText = countText;
    // Loaded before the header and the controls are built, since they read their first values from
    // it.
    state->itemCount.Value(SaveDataManager::Instance()->GetItemCount(item->ItemId()));

    const float side = state->flower ? kFlowerWindowSide : kItemWindowSide;
    engine::RectTransform* window = UIUtil::OpenPopupWindow(side, side, false, true);
    if (!window) return nullptr;
    state->window = window;
    // The popup's close button is its only child so far.
    if (window->childCount() > 0) state->closeButton = window->GetChild(0)->gameObject()->GetComponent<PressButton>();
    // The window keeps the state alive; the count's observers go with it.
    auto keep = std::make_shared<std::shared_ptr<ItemDetailState>>(state);
    // The pointer sits inside a second shared_ptr so that the non-mutable lambda can reset it.
    // Disposing the count comes first, because the reset may free the state that holds it.
    RxUtil::DoOnDestroy(window->gameObject(), [keep] {
        (*keep)->itemCount.Dispose();
        keep->reset();
    }, false);

    ShowHeader(*state, window);
    if (state->flower) {
        ShowFlowerControls(state, window);
        // The task runs on beside the window and owns a share of the state, so it can still test
        // the button handles after the window has dropped its own share.
        if (lesson && state->sellButton) ItemDetailSpotlight::RunDetailAsync(lesson, state).Forget();
    } else {
        ShowItemDetail(*state, window);
    }
    return window;
}

}  // namespace LocalApplication::AppUtil
