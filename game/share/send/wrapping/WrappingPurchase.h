#pragma once
// The purchase window of the chosen wrapping: the gift picture as it will be
// sent, the icons of the priced rows, and three ways to pay: gold (asks
// first), silver (at once) or one wrapping ticket (asks first). The balance
// is read again when paying. A payment closes the window before the
// confirmation shows, and the window takes one payment only, so one
// purchase makes one gift; the naming starts when the confirmation closes.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Selectable;
}  // namespace engine

namespace LocalApplication {

class ItemOds;
class Wrapping;

class WrappingPurchase : public engine::Behaviour {
public:
    static constexpr const char* kTitleText = "購入確認";
    static constexpr const char* kGoldQuestion = "金の花びら{0}枚で\n{1}を\n買います";
    static constexpr const char* kWrappingName = "ラッピング";
    static constexpr const char* kTicketQuestion = "チケットを使ってラッピングを購入します\nよろしいですか？";
    static constexpr const char* kBoughtText = "ラッピングを購入しました";
    static constexpr const char* kGoldShortText = "金の花びらが足りません";
    static constexpr const char* kSilverShortText = "銀の花びらが足りません";
    static constexpr const char* kGoldButtonName = "GoldBuyButton";
    static constexpr const char* kSilverButtonName = "SilverBuyButton";
    static constexpr const char* kTicketButtonName = "TicketButton";

    engine::Ref<Wrapping> owner;
    // The popup's panel: destroying it closes the window.
    engine::Ref<engine::GameObject> panel;
    engine::Ref<engine::Selectable> goldButton;
    engine::Ref<engine::Selectable> silverButton;
    engine::Ref<engine::Selectable> ticketButton;

    // Opens the window over the panel; returns its panel, null when it could
    // not be made.
    static engine::GameObject* Open(Wrapping& wrapping);
    // The wrapping ticket's row (the tool item of its type); null without one.
    static const ItemOds* TicketRow();

    void AskGold();
    void PaySilver();
    void AskTicket();
    // The payments themselves: true when paid.
    bool PayGold();
    bool PayTicket();

    bool paid() const { return paid_; }

private:
    // Closes the window, confirms, and starts the naming once that closes.
    void Complete();
    static void ShowShortage(const char* text);

    bool paid_ = false;
};

}  // namespace LocalApplication
