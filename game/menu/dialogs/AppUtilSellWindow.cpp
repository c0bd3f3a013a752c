/*
 * Sells a number of one flower from the item detail window. OpenSellWindow builds a popup around a
 * single observable count: the steppers change it, while the number, the total and the enabled
 * state of plus and minus follow it. The decide button reads the count, closes the popup and calls
 * SellFromDetail, which tests the sale against the save again before writing. The popup holds the
 * detail state only weakly, so buttons pressed after the detail has gone sell nothing.
 */
#include <algorithm>
#include <memory>

#include "engine/core/Object.h"
#include "game/core/RxUtil.h"
#include "game/core/SoundId.h"
#include "game/core/UtilScene.h"
#include "game/data/master/FlowerVariationOds.h"
#include "game/data/save/SaveDataManager.h"
#include "game/menu/dialogs/AppUtilColors.h"
#include "game/menu/dialogs/AppUtilItemDetailSpotlight.h"
#include "game/menu/dialogs/AppUtilBuy.h"
#include "game/menu/dialogs/AppUtilItemDetailState.h"
#include "game/menu/dialogs/IItemDetailOwner.h"
#include "game/menu/dialogs/RoomChooserSpotlight.h"
#include "game/ui/builders/ButtonBuilder.h"
#include "game/ui/builders/ImageBuilder.h"
#include "game/ui/builders/TextBuilder.h"
#include "game/ui/windows/PanelBuilder.h"
#include "game/ui/windows/UIUtilPopup.h"

namespace LocalApplication::AppUtil {
namespace {

// Held steppers repeat after a third of a second, then every sixth.
constexpr int kRepeatStart = 10;
constexpr int kRepeatEvery = 5;

using Count = engine::ReactiveProperty<int>;

void ShowText(const std::string& text, bool localize, engine::RectTransform* window,
              const std::function<void(TextBuilder&)>& place) {
    // The dialog colour is set before place runs, so a caller can still override it there along
    // with the layout.
    TextBuilder label(text, localize);
    label.SetColor(textColor);
    place(label);
    label.SetParent(window);
    label.Show();
}

// A label that follows the chosen number.
void FollowCount(TextBuilder& builder, const std::shared_ptr<Count>& sellNum,
                 std::function<std::string(int)> format) {
    auto* text = builder.Show<engine::Text>();
    if (!text) return;
    // The subscription belongs to the count, not to the label. The Ref guards against a label that
    // is already destroyed, and AddTo ends the subscription together with the label's object.
    const engine::Ref<engine::Text> label = text;
    sellNum->Subscribe([label, format = std::move(format)](const int& n) {
        if (engine::Text* shown = label.get()) shown->SetText(format(n));
    }).AddTo(text->gameObject());
}

// Builds one of the four buttons beside the number. A null name leaves the builder's own; repeats
// turns on the automatic clicks while the button is held.
PressButton* ShowStepper(const char* sprite, const char* name, float x, bool repeats, std::function<void()> action,
                         engine::RectTransform* window) {
    ButtonBuilder button;
    if (name) button.SetName(name);
    button.SetImage(sprite);
    button.SetSizeBySprite();
    button.SetPosition(x, 0.0f);
    button.SetSound(std::string(SoundId::se02_page));
    if (repeats) button.SetAutoClickByPress(kRepeatStart, kRepeatEvery);
    button.SetAction(std::move(action));
    button.SetParent(window);
    return button.Show<PressButton>();
}

// Same pattern as FollowCount, for a button: each new number runs the test and switches the button
// on or off.
void FollowEnabled(PressButton* button, const std::shared_ptr<Count>& sellNum, std::function<bool(int)> enabled) {
    if (!button) return;
    const engine::Ref<PressButton> target = button;
    sellNum->Subscribe([target, enabled = std::move(enabled)](const int& n) {
        if (PressButton* shown = target.get()) shown->SetInteractable(enabled(n));
    }).AddTo(button->gameObject());
}

}  // namespace

// Returns false without touching the save for a missing flower, a count below 1, a locked flower
// or too few held. On success the item and the silver change together, and the open detail window
// is brought up to date.
bool SellFromDetail(ItemDetailState& state, int count) {
    SaveDataManager* save = SaveDataManager::Instance();
    const FlowerVariationOds* flower = state.flower;
    if (!save || !flower || count <= 0) return false;
    // The numbers were chosen in an open window: check them again now.
    if (save->IsLockFlower(flower->FlowerId(), flower->Color()) || !save->IsHaveItem(flower->ItemId(), count)) {
        return false;
    }
    // Both writes in this frame, so one end-of-frame save holds both.
    save->AddItem(flower, -count, true);
    // Price and count are widened before multiplying, so a large sale cannot overflow an int. Four
    // flowers at 15 add 60 silver.
    save->SetSilver(static_cast<std::int64_t>(save->GetSilver()) +
                        static_cast<std::int64_t>(flower->SellingPrice()) * count,
                    true);
    // Read back from the save after the removal, so the label and the state show what is really
    // stored.
    const int held = save->GetItemCount(flower->ItemId());
    if (engine::Text* label = state.countText.get()) label->SetText(FormatCount(held, false));
    state.itemCount.Value(held);
    // The current scene's main object may not be a detail owner, in which case nobody is told.
    if (auto* owner = Util::GetMain<IItemDetailOwner>()) owner->OnItemDetailSold();
    return true;
}

engine::RectTransform* OpenSellWindow(const std::shared_ptr<ItemDetailState>& state) {
    if (!state || !state->flower) return nullptr;
    // Null outside a lesson; at the end it decides whether the guided sale runs.
    engine::Unmask* detailSpotlight = RoomChooserSpotlight::FindLessonSpotlight();
    engine::RectTransform* window = UIUtil::OpenPopupWindow(550.0f, 500.0f, false, true);
    if (!window) return nullptr;
    engine::Transform* content = window->parent();
    // Kept as a Ref to the panel root, because the decide button has to remove the whole panel and
    // not just the window inside it.
    const engine::Ref<engine::GameObject> panel = content ? PanelBuilder::PanelRoot(content->gameObject()) : nullptr;

    ShowText("アイテム売却", true, window, [](TextBuilder& t) {
        t.SetOrigin(engine::TextAnchor::UpperCenter);
        t.SetPosition(0.0f, -50.0f);
        t.ResizeForPreffedSize();
    });
    ShowText("売却数を入力してください", true, window, [](TextBuilder& t) {
        t.SetAnchor(0.5f, 1.0f);
        t.SetSize(400.0f, 30.0f);
        t.SetPosition(0.0f, -150.0f);
        t.SetAlignment(engine::TextAnchor::MiddleCenter);
        t.SetWordWrap(engine::HorizontalWrapMode::Wrap);
    });

    // The chosen number lives as long as the window.
    auto sellNum = std::make_shared<Count>(1);
    // This hook holds a strong reference, which keeps the number alive after the function returns.
    // Disposing it with the window ends its subscriptions.
    RxUtil::DoOnDestroy(window->gameObject(), [sellNum] { sellNum->Dispose(); }, false);
    const std::weak_ptr<Count> weakNum = sellNum;
    const std::weak_ptr<ItemDetailState> weakState = state;
    // Reads the detail's current count on each call, and 0 once the detail has gone.
    auto held = [weakState] {
        auto open = weakState.lock();
        return open ? open->itemCount.Value() : 0;
    };

    ImageBuilder frame("window_white", false);
    frame.SetSize(130.0f, 70.0f);
    frame.NonRaycastTarget(true);
    frame.SetParent(window);
    frame.Show();
    TextBuilder number(FormatCount(1, true), false);
    number.SetSize(130.0f, 70.0f);
    number.SetAlignment(engine::TextAnchor::MiddleCenter);
    number.SetFontSize(32);
    number.SetColor(textColor);
    number.ResizeForBestFit();
    number.SetParent(window);
    FollowCount(number, sellNum, [](int n) { return FormatCount(n, true); });

    // Wraps a step into a button action that keeps the number between 1 and the held count. With 5
    // held, plus at 5 stays at 5 and minus at 1 stays at 1. The upper bound is at least 1 because
    // std::clamp needs its bounds in order; with 0 held the number rests at 1 and SellFromDetail
    // refuses it.
    auto set = [weakNum, held](std::function<int(int)> next) {
        return [weakNum, held, next = std::move(next)] {
            if (auto n = weakNum.lock()) n->Value(std::clamp(next(n->Value()), 1, std::max(1, held())));
        };
    };
    // Minimum and maximum reach their end in one press, so only minus and plus repeat while held.
    ShowStepper("icon_min", nullptr, -200.0f, false, set([](int) { return 1; }), window);
    PressButton* minus =
        ShowStepper("icon_mainasu_2", nullptr, -110.0f, true, set([](int n) { return n - 1; }), window);
    FollowEnabled(minus, sellNum, [](int n) { return n > 1; });
    PressButton* plus =
        ShowStepper("icon_purasu_2", kSellPlusButtonName, 110.0f, true, set([](int n) { return n + 1; }), window);
    // Plus goes dark at the held count, as minus does at 1; the clamp in set still guards the
    // limits.
    FollowEnabled(plus, sellNum, [held](int n) { return n < held(); });
    ShowStepper("icon_max", kSellMaxButtonName, 200.0f, false, set([held](int) { return held(); }), window);

    ImageBuilder priceFrame("shop_icon_waku", false);
    priceFrame.SetSizeBySprite();
    priceFrame.NonRaycastTarget(true);
    priceFrame.SetAnchor(0.5f, 0.0f);
    priceFrame.SetPosition(-100.0f, 130.0f);
    priceFrame.SetParent(window);
    priceFrame.Show();
    // Held in 64 bits, so the product in the total label is computed in 64 bits too. The label
    // captures the value and needs no access to the detail state.
    const std::int64_t price = state->flower->SellingPrice();
    TextBuilder total(PriceText(price), false);
    total.SetSize(150.0f, 50.0f);
    total.SetAnchor(0.5f, 0.0f);
    total.SetPosition(-80.0f, 130.0f);
    total.SetAlignment(engine::TextAnchor::MiddleRight);
    total.SetFontSize(30);
    total.SetColor(textColor);
    total.ResizeForBestFit();
    total.SetParent(window);
    FollowCount(total, sellNum, [price](int n) { return PriceText(price * n); });

    ButtonBuilder decide;
    decide.SetName(kSellDecideButtonName);
    decide.SetImage("icon_kettei");
    decide.SetSizeBySprite();
    decide.SetAnchor(0.5f, 0.0f);
    decide.SetPosition(130.0f, 130.0f);
    decide.SetSound(std::string(SoundId::se05_buy));
    decide.SetAction([weakNum, weakState, panel] {
        // The count is read before the panel is destroyed, since the destroy hook disposes the
        // number. If the number is already gone the count is 0, which SellFromDetail refuses.
        const int count = weakNum.lock() ? weakNum.lock()->Value() : 0;
        if (panel) engine::Object::Destroy(panel.get());
        // The result is not used: a refused sale still closes the popup and leaves the save as it
        // was.
        if (auto open = weakState.lock()) SellFromDetail(*open, count);
    });
    decide.SetParent(window);
    decide.Show();

    // In a lesson the guided sale runs beside the window, following the same number and price; the
    // window is returned without waiting for it.
    if (detailSpotlight) ItemDetailSpotlight::RunSellAsync(detailSpotlight, window, sellNum, price).Forget();
    return window;
}

}  // namespace LocalApplication::AppUtil
