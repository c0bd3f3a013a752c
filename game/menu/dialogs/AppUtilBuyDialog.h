#pragma once
// The state of one open buy dialog, on its window: the row, the chosen
// count and the parts that follow the count and the current balance. It
// checks every purchase again at confirm, so a balance or a held count that
// changed while the dialog was open never overdraws or over-fills.
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/data/master/IShopOds.h"
#include "game/menu/dialogs/AppUtilBuy.h"

namespace LocalApplication {

class BuyDialog : public engine::Behaviour {
public:
    enum class Currency { Gold, Silver };

    const IShopOds* item = nullptr;
    AppUtil::BuyAction buyAction;
    // Null on rows without a stepper.
    engine::Ref<engine::Text> countText;
    engine::Ref<engine::Selectable> minusButton;
    engine::Ref<engine::Selectable> plusButton;
    engine::Ref<engine::Text> goldPriceText;
    engine::Ref<engine::Text> silverPriceText;
    engine::Ref<engine::Selectable> goldButton;
    engine::Ref<engine::Selectable> silverButton;

    int count() const { return count_; }
    // Clamped into 1 .. the stepper's maximum for the current balance.
    void SetCount(int value);
    void Step(int delta) { SetCount(count_ + delta); }
    void SetMax() { SetCount(MaxBuy()); }
    int MaxBuy() const;

    // Silver pays at once; gold asks first.
    void PaySilver();
    void AskGold();
    // The checks and the purchase itself: the money and the items change in
    // this call, or nothing changes and the player is told.
    bool Purchase(Currency currency);

    // Texts and buttons for the current count, balance and held count.
    void Refresh();

    void Update() override;

private:
    int count_ = 1;
    // What the last refresh saw, so the buttons follow changes made
    // elsewhere while the dialog is open.
    std::int64_t seenGold_ = -1;
    std::int64_t seenSilver_ = -1;
    int seenHeld_ = -1;
};

}  // namespace LocalApplication
