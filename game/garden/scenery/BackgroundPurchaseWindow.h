#pragma once
// The purchase window of a scenery row the player does not own yet: its
// icon in a frame, the question with its name, a gold and a silver column
// each with its price and buy button, and a close button. Gold asks once
// more; silver buys at once. Either way the balance is read again at the
// moment of paying: money spent elsewhere meanwhile refuses the purchase
// with the shortfall message, and nothing is bought.
#include <string>

#include "engine/ui/RectTransform.h"

namespace LocalApplication {

class BackgroundContent;

class BackgroundPurchaseWindow {
public:
    static constexpr const char* kTitleText = "購入確認";
    static constexpr const char* kQuestionText = "<color=#ff9700>{0}</color>\nを購入しますか？";
    static constexpr const char* kGoldConfirmText = "金の花びら{0}枚で\n{1}を\n買います";
    static constexpr const char* kGoldButtonName = "GoldBuyButton";
    static constexpr const char* kSilverButtonName = "SilverBuyButton";

    // Opens the window for the cell's row; returns the window, null when it
    // could not be made.
    static engine::RectTransform* Open(BackgroundContent& cell);

    // The purchases themselves, after their buttons: each closes the popup
    // (panel may be null) and pays from the current balance, or refuses.
    // True when the row was bought.
    static bool PayGold(BackgroundContent& cell, engine::GameObject* panel);
    static bool PaySilver(BackgroundContent& cell, engine::GameObject* panel);
};

}  // namespace LocalApplication
