/*
 * Keeps the open dialog in step with the save data and carries out the purchase. Refresh is the
 * one place that writes the prices, the count and the button states; SetCount calls it after
 * clamping, and Update calls it when the balance or held count differs from what was last seen.
 * Silver goes straight to Purchase and gold goes there after a yes. Purchase reads the save data
 * again and does not rely on the buttons' state.
 */
#include "game/menu/dialogs/AppUtilBuyDialog.h"

#include <algorithm>
#include <memory>
#include <string>

#include "game/core/Localizable.h"
#include "game/core/SoundId.h"
#include "game/core/SoundManager.h"
#include "game/data/save/SaveDataManager.h"
#include "game/menu/dialogs/AppUtilBuyResult.h"
#include "game/ui/windows/DialogBuilder.h"
#include "game/ui/windows/PanelBuilder.h"

namespace LocalApplication {
namespace {

SaveDataManager* Store() { return SaveDataManager::Instance(); }

// A null button is skipped, as rows without a stepper have no plus or minus, and an unchanged
// state is not set again.
void SetInteractable(engine::Selectable* button, bool on) {
    if (button && button->interactable() != on) button->SetInteractable(on);
}

void SetText(engine::Text* text, const std::string& value) {
    if (text && text->text() != value) text->SetText(value);
}

void ShowOk(const char* text) {
    auto dialog = std::make_shared<DialogBuilder>(DialogType::Ok);
    dialog->SetText(text, true);
    dialog->Show();
}

}  // namespace

int BuyDialog::MaxBuy() const {
    if (!item) return 1;
    return AppUtil::MaxBuyCount(*item, Store()->GetGold(), Store()->GetSilver());
}

void BuyDialog::SetCount(int value) {
    // std::clamp needs an upper bound no lower than its lower one, hence the inner max. With a
    // maximum of 4, 9 becomes 4 and 0 becomes 1.
    count_ = std::clamp(value, 1, std::max(1, MaxBuy()));
    Refresh();
}

void BuyDialog::Refresh() {
    if (!item) return;
    SaveDataManager* save = Store();
    // These three values are what Update compares against, so each Refresh must store them or
    // Update would refresh every frame after a change.
    seenGold_ = save->GetGold();
    seenSilver_ = save->GetSilver();
    seenHeld_ = save->GetItemCount(item->ItemId());
    const int maxBuy = AppUtil::MaxBuyCount(*item, seenGold_, seenSilver_);
    // Held + count past the maximum would throw items away: no button buys.
    const bool fits = static_cast<std::int64_t>(seenHeld_) + count_ <= item->MaxValue();
    const auto column = [this, fits](int price, std::int64_t have, engine::Text* text, engine::Selectable* button) {
        const bool sold = price >= 1;
        // Widened before multiplying, so a large price times the count cannot overflow an int. At
        // price 30 and count 5 the text is "150", and with 140 in hand the button is off.
        const std::int64_t cost = static_cast<std::int64_t>(price) * count_;
        SetText(text, sold ? AppUtil::PriceText(cost) : std::string("-"));
        SetInteractable(button, sold && fits && have >= cost);
    };
    column(item->Gold(), seenGold_, goldPriceText.get(), goldButton.get());
    column(item->Silver(), seenSilver_, silverPriceText.get(), silverButton.get());
    SetText(countText.get(), AppUtil::PriceText(count_));
    SetInteractable(minusButton.get(), count_ > 1);
    SetInteractable(plusButton.get(), count_ < maxBuy);
}

void BuyDialog::Update() {
    if (!item) return;
    SaveDataManager* save = Store();
    if (save->GetGold() != seenGold_ || save->GetSilver() != seenSilver_ ||
        save->GetItemCount(item->ItemId()) != seenHeld_) {
        Refresh();
    }
}

void BuyDialog::PaySilver() { Purchase(Currency::Silver); }

void BuyDialog::AskGold() {
    if (!item) return;
    auto dialog = std::make_shared<DialogBuilder>(DialogType::YesNo);
    dialog->SetText(AppUtil::kGoldConfirmText, true);
    // The order of the two arguments matters: the amount fills {0} and the item's name fills {1}.
    dialog->AddTextArg(AppUtil::PriceText(static_cast<std::int64_t>(item->Gold()) * count_), false);
    dialog->AddTextArg(Localizable::SetLocalize(item->Name()));
    // The purchase sounds itself: a refused one plays the choose sound.
    dialog->NoSound(DialogBuilder::YES);
    const engine::Ref<BuyDialog> self(this);
    // The question can outlast the buy dialog, so the answer goes through a Ref and not a bare
    // this.
    dialog->SetButtonListener(DialogBuilder::YES, [self] {
        if (self) self->Purchase(Currency::Gold);
    });
    dialog->Show();
}

bool BuyDialog::Purchase(Currency currency) {
    if (!item) return false;
    SaveDataManager* save = Store();
    const bool gold = currency == Currency::Gold;
    const int price = gold ? item->Gold() : item->Silver();
    // Read again now: the balance shown when the dialog opened may be stale.
    const std::int64_t have = gold ? save->GetGold() : save->GetSilver();
    const std::int64_t cost = static_cast<std::int64_t>(price) * count_;
    const std::int64_t held = save->GetItemCount(item->ItemId());
    // All checks come before the first write, so a refusal leaves money and items unchanged. With
    // 95 held of at most 99, a count of 4 passes and 5 is refused; a balance equal to the cost is
    // enough.
    if (price < 1 || have < cost || held + count_ > item->MaxValue()) {
        SoundManager::Instance()->PlaySe(SoundId::se01_sentaku);
        ShowOk(gold ? AppUtil::kGoldShortText : AppUtil::kSilverShortText);
        Refresh();
        return false;
    }
    // No await between the two: the end-of-frame write holds both.
    if (gold) {
        save->SetGold(have - cost, true);
    } else {
        save->SetSilver(have - cost, true);
    }
    save->AddItem(item, count_, true);
    SoundManager::Instance()->PlaySe(SoundId::se05_buy);
    const int bought = count_;
    const IShopOds* row = item;
    // Runs after the money and the item have changed, so the callback sees the new balance. It
    // gets a local copy of the count.
    if (buyAction) buyAction(bought);
    engine::Transform* content = transform()->parent();
    AppUtil::ShowBuyResult(*row, content ? PanelBuilder::PanelRoot(content->gameObject()) : nullptr);
    return true;
}

}  // namespace LocalApplication
