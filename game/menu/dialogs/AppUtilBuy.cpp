/*
 * Builds the buy window and works out how many of an item can be chosen. CheckBuy opens a popup,
 * puts a BuyDialog component on it and lets the builders below add the header, the stepper and one
 * column for each currency. The builders store the changing texts and buttons in that component,
 * whose Refresh then fills them in. Taps go back to the component through a Ref that is tested
 * first, so the buttons hold no rules of their own.
 */
#include "game/menu/dialogs/AppUtilBuy.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "game/core/CompositeFormat.h"
#include "game/core/Localizable.h"
#include "game/core/SoundId.h"
#include "game/data/master/IGoodsOds.h"
#include "game/data/master/ItemOds.h"
#include "game/data/save/SaveDataManager.h"
#include "game/menu/dialogs/AppUtilBuyDialog.h"
#include "game/menu/dialogs/AppUtilBuySpotlight.h"
#include "game/menu/dialogs/AppUtilColors.h"
#include "game/menu/dialogs/MasterSprite.h"
#include "game/menu/dialogs/RoomChooserSpotlight.h"
#include "game/ui/builders/ButtonBuilder.h"
#include "game/ui/builders/ImageBuilder.h"
#include "game/ui/builders/OutlineType.h"
#include "game/ui/builders/TextBuilder.h"
#include "game/ui/windows/UIUtilPopup.h"

namespace LocalApplication::AppUtil {
namespace {

constexpr float kWidth = 580.0f;
constexpr float kHeightWithStepper = 850.0f;
constexpr float kHeight = 750.0f;
constexpr float kStepperY = -130.0f;
constexpr int kDetailFontSize = 25;
constexpr engine::Color kPeriodColor{255.0f / 255.0f, 62.0f / 255.0f, 61.0f / 255.0f, 1.0f};
// Minus and plus repeat after 10 frames held, one click every 5 frames.
constexpr int kRepeatStart = 10;
constexpr int kRepeatEvery = 5;

// Only upgradeable tools (bought one grade at a time) go without a stepper.
bool HasStepper(const IShopOds& item) {
    return item.IsConsumption() || dynamic_cast<const IGoodsOds*>(&item) != nullptr;
}

// For pictures that only decorate: they take no touches. The caller still sets size and place and
// calls Show.
std::shared_ptr<ImageBuilder> Image(const std::string& sprite, engine::Transform* parent) {
    auto image = std::make_shared<ImageBuilder>(sprite, false);
    image->SetParent(parent);
    image->NonRaycastTarget(true);
    return image;
}

engine::Text* ShowText(TextBuilder& text, engine::Transform* parent) {
    text.SetParent(parent);
    return text.Show<engine::Text>();
}

// "× " and the held count padded to two characters.
std::string HeldText(int held) {
    std::string count = std::to_string(held);
    // 7 becomes "×  7" and 12 becomes "× 12"; three digits or more are left as they are.
    if (count.size() < 2) count.insert(0, 2 - count.size(), ' ');
    return "× " + count;
}

void BuildHeader(const IShopOds& item, bool stepper, engine::RectTransform* window) {
    UIUtil::CreateWindowTitle("waku2", item.Name(), 450.0f, -50.0f, window);

    auto frame = Image("waku", window);
    frame->SetSizeBySprite();
    frame->SetAnchor(0.5f, 1.0f);
    frame->SetPosition(0.0f, -170.0f);
    frame->Show();

    // A row without an icon keeps the empty frame.
    if (const auto name = item.ItemIcon()) {
        auto icon = std::make_shared<ImageBuilder>(MasterSprite(*name), false);
        icon->SetParent(window);
        icon->SetSizeBySprite(150.0f, 150.0f);
        icon->SetAnchor(0.5f, 1.0f);
        icon->SetPosition(0.0f, -160.0f);
        icon->Show();
    }

    if (stepper) {
        TextBuilder held(HeldText(SaveDataManager::Instance()->GetItemCount(item.ItemId())), false);
        held.SetColor(textColor);
        held.SetAnchor(0.5f, 1.0f);
        // With the pivot at its left edge the text starts at x 70 however long the count is.
        held.SetPivot(0.0f, 0.5f);
        held.SetPosition(70.0f, -200.0f);
        held.ResizeForPreffedSize();
        ShowText(held, window);
    }

    auto detailFrame = Image("waku3", window);
    detailFrame->SetSize(500.0f, 240.0f);
    detailFrame->SetAnchor(0.5f, 1.0f);
    detailFrame->SetPosition(0.0f, -350.0f);
    detailFrame->Show();

    TextBuilder detail(item.Detail());
    const auto* tool = dynamic_cast<const ItemOds*>(&item);
    // Only tools of this type get an argument for their description, and only when a name is
    // found.
    if (tool && tool->ItemType() == ItemOds::TypeMixTicket) {
        if (auto name = SaveDataManager::Instance()->GetCharaName(-1)) detail.AddTextArg(name);
    }
    detail.SetFontSize(kDetailFontSize);
    detail.SetAlignment(engine::TextAnchor::UpperLeft);
    detail.SetWordWrap(engine::HorizontalWrapMode::Wrap);
    detail.SetColor(textColor);
    detail.SetSize(430.0f, 170.0f);
    detail.SetAnchor(0.5f, 1.0f);
    detail.SetPosition(0.0f, -350.0f);
    ShowText(detail, window);

    const auto* goods = dynamic_cast<const IGoodsOds*>(&item);
    const auto period = goods ? goods->GetEventDateString(false) : std::nullopt;
    // Rows that are not goods have no period, and an empty string is treated the same way: no text
    // is made.
    if (period && !period->empty()) {
        TextBuilder text(*period, false);
        text.SetColor(kPeriodColor);
        text.SetAlignment(engine::TextAnchor::MiddleCenter);
        text.SetFontSize(kDetailFontSize);
        text.SetOutline(OutlineType::RichOutline, engine::Color::white(), 2.0f);
        text.SetAnchor(0.5f, 1.0f);
        text.SetPosition(0.0f, -470.0f);
        text.ResizeForPreffedSize();
        ShowText(text, window);
    }
}

engine::Selectable* StepButton(const char* sprite, const char* name, float x, engine::Transform* parent,
                               bool repeat, std::function<void(BuyDialog&)> act, engine::Ref<BuyDialog> dialog) {
    ButtonBuilder button;
    button.SetName(name);
    button.SetImage(sprite);
    button.SetSizeBySprite();
    button.SetSound(std::string(SoundId::se02_page));
    button.SetPosition(x, kStepperY);
    button.SetParent(parent);
    // Only the single steps repeat while held; a jump to either end gains nothing from it.
    if (repeat) button.SetAutoClickByPress(kRepeatStart, kRepeatEvery);
    // The Ref and the action are captured by value because the click comes long after this
    // function has returned. A click after the dialog has gone does nothing.
    button.SetAction([dialog, act] {
        if (dialog) act(*dialog);
    });
    return button.Show<engine::Selectable>();
}

// Called only for rows bought in counts. For the others the dialog's count text and its plus and
// minus buttons stay unset, which Refresh allows for.
void BuildStepper(BuyDialog& dialog, engine::RectTransform* window) {
    const engine::Ref<BuyDialog> self(&dialog);
    auto frame = Image("shop_waku_0", window);
    frame->SetSize(170.0f, 70.0f);
    frame->SetPosition(0.0f, kStepperY);
    frame->Show();

    // The "1" is a placeholder until the first Refresh writes the dialog's own count.
    TextBuilder count("1", false);
    count.SetName("Count");
    count.SetColor(textColor);
    count.SetAlignment(engine::TextAnchor::MiddleCenter);
    count.SetSize(170.0f, 70.0f);
    count.SetPosition(0.0f, kStepperY);
    dialog.countText = ShowText(count, window);

    // The min and max buttons are not kept in the dialog, as Refresh switches only plus and minus.
    // A tap on min goes through SetCount, which clamps.
    StepButton("icon_min", "MinButton", -210.0f, window, false, [](BuyDialog& d) { d.SetCount(1); }, self);
    dialog.minusButton =
        StepButton("icon_mainasu", "MinusButton", -120.0f, window, true, [](BuyDialog& d) { d.Step(-1); }, self);
    dialog.plusButton =
        StepButton("icon_purasu", kPlusButtonName, 120.0f, window, true, [](BuyDialog& d) { d.Step(1); }, self);
    StepButton("icon_max", "MaxButton", 210.0f, window, false, [](BuyDialog& d) { d.SetMax(); }, self);
}

// One currency's column at the window's bottom edge: frame, price, button.
void BuildColumn(BuyDialog& dialog, bool gold, engine::RectTransform* window) {
    // In the window of width 580 these anchors lie at x 145 and x 406. Frame, price and button all
    // use the same anchor, so moving a column means changing only this value.
    const float anchorX = gold ? 0.25f : 0.7f;
    auto frame = Image(gold ? "shop_waku_kin" : "shop_waku_gin", window);
    frame->SetSizeBySprite();
    frame->SetAnchor(anchorX, 0.0f);
    frame->SetPosition(0.0f, 190.0f);
    frame->Show();

    // The dash is a placeholder; Refresh replaces it with price times count, or leaves it for a
    // currency the row is not sold in.
    TextBuilder price("-", false);
    price.SetName(gold ? "GoldPrice" : "SilverPrice");
    price.SetColor(textColor);
    price.SetFontSize(kDetailFontSize);
    price.SetAlignment(engine::TextAnchor::MiddleRight);
    // Between the frame's coin and the buy button, which overlaps the
    // frame's right end; long prices shrink to fit.
    price.SetSize(100.0f, 40.0f);
    price.ResizeForBestFit();
    price.SetAnchor(anchorX, 0.0f);
    price.SetPosition(-20.0f, 180.0f);
    engine::Text* text = ShowText(price, window);

    const engine::Ref<BuyDialog> self(&dialog);
    ButtonBuilder button;
    button.SetName(gold ? kGoldButtonName : kSilverButtonName);
    button.SetImage("icon_kau");
    button.SetSizeBySprite();
    button.SetAnchor(anchorX, 0.0f);
    button.SetPosition(90.0f, 140.0f);
    button.SetParent(window);
    // The silver purchase sounds itself, so that a refused one can sound
    // the choose sound instead.
    if (!gold) button.NoSound();
    // Gold asks for a confirmation first, while silver pays at once. Both end in the same
    // Purchase.
    button.SetAction([self, gold] {
        if (!self) return;
        if (gold) {
            self->AskGold();
        } else {
            self->PaySilver();
        }
    });
    engine::Selectable* made = button.Show<engine::Selectable>();
    // Each currency has its own pair of fields, so Refresh can price and switch the columns
    // independently.
    if (gold) {
        dialog.goldPriceText = text;
        dialog.goldButton = made;
    } else {
        dialog.silverPriceText = text;
        dialog.silverButton = made;
    }
}

}  // namespace

// For example, 12500 becomes "12,500". The 64-bit amount leaves room for a price multiplied by a
// count.
std::string PriceText(std::int64_t amount) {
    const CompositeFormat::Argument args[] = {amount};
    return CompositeFormat::Format("{0:N0}", args);
}

// Takes the currency that buys more, then limits the count by the room left. With 95 gold at 10
// each, 1250 silver at 100 each and 95 held of at most 99, the currencies allow 9 and 12, the room
// is 4, and the result is 4. The chosen count may thus be payable in one currency only; Refresh
// turns the other column's button off.
int MaxBuyCount(const IShopOds& item, long long gold, long long silver) {
    // A price below 1 means the row is not sold in this currency, and the test also prevents a
    // division by zero. A negative balance counts as 0.
    const long long maxGold = item.Gold() >= 1 ? std::max(0LL, gold) / item.Gold() : 0;
    const long long maxSilver = item.Silver() >= 1 ? std::max(0LL, silver) / item.Silver() : 0;
    const long long room =
        static_cast<long long>(item.MaxValue()) - SaveDataManager::Instance()->GetItemCount(item.ItemId());
    const long long most = std::min(std::max({maxGold, maxSilver, 1LL}), room);
    // The result is at least 1 even when no room is left or nothing can be paid. It is therefore
    // no permission to buy: Refresh and Purchase check that themselves.
    return static_cast<int>(std::max(1LL, most));
}

engine::RectTransform* CheckBuy(const IShopOds& item, BuyAction buyAction) {
    // Looked up before the window opens, but used only at the end, once the dialog's buttons exist
    // for it to move onto.
    engine::Unmask* spotlight = RoomChooserSpotlight::FindLessonSpotlight();
    const bool stepper = HasStepper(item);
    engine::RectTransform* window = UIUtil::OpenPopupWindow(kWidth, stepper ? kHeightWithStepper : kHeight, false, true);
    // Nothing has been attached yet, so a failed opening leaves no half-built dialog and the
    // action is never called.
    if (!window) return nullptr;

    auto* dialog = window->gameObject()->AddComponent<BuyDialog>();
    // Only the address is kept, so the row must live as long as the dialog.
    dialog->item = &item;
    dialog->buyAction = std::move(buyAction);
    BuildHeader(item, stepper, window);
    if (stepper) BuildStepper(*dialog, window);
    BuildColumn(*dialog, true, window);
    BuildColumn(*dialog, false, window);
    // Must come after the builders: it writes through the fields they set, replaces the
    // placeholders and gives the buttons their first state.
    dialog->Refresh();

    // Not awaited, so the caller gets the window without waiting for the spotlight to finish.
    if (spotlight) BuySpotlight::RunAsync(spotlight, window, dialog).Forget();
    return window;
}

}  // namespace LocalApplication::AppUtil
